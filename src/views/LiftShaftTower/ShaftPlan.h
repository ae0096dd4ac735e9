#pragma once

namespace lorvane {

class LiftShaftTower;

/// The length and width of a lift-shaft tower while they are being chosen, in tenths of a metre. Each limits the
/// other through a table of paired maxima.
class ShaftPlan
{
public:
    explicit ShaftPlan(const LiftShaftTower& tower);

    int length() const { return _length; }
    int width() const { return _width; }
    int minimum() const { return _minimum; }
    int maxSliderLength() const { return _maxSliderLength; }
    int maxSliderWidth() const { return _maxSliderWidth; }

    // Each stops at its limit, and may take the other dimension down.
    void moveLength(int target) { move(_length, target, _maxSliderLength); }
    void moveWidth(int target) { move(_width, target, _maxSliderWidth); }

private:
    void move(int& dimension, int target, int limit);
    void updateLimits();

    int _length;
    int _width;
    int _minimum;
    int _maxSliderLength;
    int _maxSliderWidth;
};

} // namespace lorvane
