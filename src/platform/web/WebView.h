#pragma once

#include "platform/PageCall.h"

#include <QWidget>

#include <memory>

namespace lorvane {

/// Shows the pages of one web site and passes on their calls. The browser engine starts with the first of these.
///
/// Neither the view nor a frame within it goes to another site. The engine does not say who began a navigation, so a
/// foreign frame, or a foreign server's redirection, could otherwise pass for a call of the site's own.
///
/// It keeps nothing on disk and gives a page no files, downloads, windows, dialogs, permissions or other programs.
class WebView final : public QWidget
{
    Q_OBJECT

public:
    /// Starts to load `address`, whose scheme, host and port make the site. `callMarker` is a pageCallMarker().
    WebView(const QUrl& address, const QByteArray& callMarker, QWidget* parent = nullptr);
    ~WebView() override;

signals:
    /// The receiver must not destroy the view at once.
    void called(const lorvane::PageCall& call);
    /// The engine has dropped some of the page's calls, perhaps: past some 200 navigations and history changes of one
    /// frame within ten seconds it drops the rest until those ten seconds are over, and says so only at the first. So
    /// this comes again after each call that arrives while such a spell may last, since a later call of the frame that
    /// it cuts off would go unseen.
    void callsDropped();
    /// The page's process has ended, by a fault, running out of memory or being killed. The view stays blank.
    void pageEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Engine;
    std::unique_ptr<Engine> _engine;
};

} // namespace lorvane
