#include "platform/PictureDecoding.h"

#include <QtEndian>

#include <gif_lib.h>
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio> // jpeglib.h needs FILE.
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace lorvane::PictureFile {

namespace {

constexpr int Channels = 4;
/// In scaled pixels, along either side, for the decoder to scale a JPEG.
constexpr int LeastScaledSide = 64;

/// Averages a picture into a smaller one as its rows of 8-bit RGBA come, in premultiplied colour. Rows in order need
/// the sums of one row of the smaller picture; rows in any order, as an interlaced file's passes bring them, need the
/// sums of all of it.
class Shrinker
{
public:
    Shrinker(QSize source, QSize target, bool rowsInOrder)
        // A larger picture would leave some of its pixels with nothing to average.
        : _source(source), _target(target.boundedTo(source)), _rowsInOrder(rowsInOrder),
          _columnStarts(starts(source.width(), _target.width())), _rowStarts(starts(source.height(), _target.height())),
          _sums(std::size_t(Channels) * _target.width() * (rowsInOrder ? 1 : _target.height())),
          _image(_target, QImage::Format_ARGB32_Premultiplied)
    {}

    /// `count` pixels, not premultiplied, from (x, y) rightwards, each `step` pixels from the one before.
    void add(int y, int x, int step, const uchar* rgba, int count)
    {
        const int row = targetIndex(y, _source.height(), _target.height());
        if (_rowsInOrder && row != _pendingRow) {
            if (_pendingRow >= 0)
                finishRow(_pendingRow);
            _pendingRow = row;
        }
        quint32* sums = _sums.data() + std::size_t(Channels) * _target.width() * (_rowsInOrder ? 0 : row);
        int column = targetIndex(x, _source.width(), _target.width());
        for (int index = 0; index < count; ++index, x += step, rgba += Channels) {
            while (x >= _columnStarts[column + 1])
                ++column;
            const quint32 alpha = rgba[3];
            quint32* sum = sums + std::size_t(Channels) * column;
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += alpha == 0xFF ? rgba[channel] : (rgba[channel] * alpha + 127) / 255;
            sum[3] += alpha;
        }
    }

    /// Not premultiplied.
    QImage result()
    {
        if (!_rowsInOrder) {
            for (int row = 0; row < _target.height(); ++row)
                finishRow(row);
        } else if (_pendingRow >= 0) {
            finishRow(_pendingRow);
        }
        _image.convertTo(QImage::Format_ARGB32);
        return std::move(_image);
    }

private:
    /// Where each pixel of the smaller picture starts in the larger, and where the larger ends.
    static std::vector<qint64> starts(int sourceLength, int targetLength)
    {
        std::vector<qint64> starts(targetLength + 1);
        for (int index = 0; index <= targetLength; ++index)
            starts[index] = (qint64(index) * sourceLength + targetLength - 1) / targetLength;
        return starts;
    }

    static int targetIndex(int sourceIndex, int sourceLength, int targetLength)
    {
        return int(qint64(sourceIndex) * targetLength / sourceLength);
    }

    void finishRow(int row)
    {
        quint32* sums = _sums.data() + std::size_t(Channels) * _target.width() * (_rowsInOrder ? 0 : row);
        auto* line = reinterpret_cast<QRgb*>(_image.scanLine(row));
        const qint64 rows = _rowStarts[row + 1] - _rowStarts[row];
        for (int column = 0; column < _target.width(); ++column, sums += Channels) {
            const auto pixels = quint32(rows * (_columnStarts[column + 1] - _columnStarts[column]));
            const auto mean = [&](int channel) { return int((sums[channel] + pixels / 2) / pixels); };
            line[column] = qRgba(mean(0), mean(1), mean(2), mean(3));
            std::fill_n(sums, Channels, 0);
        }
    }

    QSize _source;
    QSize _target;
    bool _rowsInOrder;
    std::vector<qint64> _columnStarts;
    std::vector<qint64> _rowStarts;
    std::vector<quint32> _sums;
    int _pendingRow = -1;
    QImage _image;
};

std::optional<Fault> faultOfSize(QSize size)
{
    if (size.isEmpty())
        return Fault::Unreadable;
    if (size.width() > MaximumFileSide || size.height() > MaximumFileSide
        || qint64(size.width()) * size.height() > MaximumPixels)
        return Fault::TooLarge;
    return std::nullopt;
}

// PNG

/// What a long jump back into the reader says.
enum PngJump { PngFault = 1, PngCutShort, PngRowsIn };

struct PngInput
{
    const QByteArray& file;
    const Stopped& stopped;
    qsizetype at = 0;
    bool interlaced = false;
    /// Unknown until the rows begin.
    png_uint_32 height = PNG_UINT_32_MAX;
};

/// Whether the chunk that holds the byte at `at`, if there is one, is whole and matches its check. A chunk is the
/// length of its data, its type, its data and the check of its type and data.
bool chunkIsSound(const QByteArray& file, qsizetype at)
{
    constexpr qsizetype SignatureSize = 8;
    constexpr qsizetype LengthSize = 4;
    constexpr qsizetype TypeSize = 4;
    constexpr qsizetype CheckSize = 4;
    for (qsizetype start = SignatureSize; start < file.size();) {
        if (file.size() - start < LengthSize + TypeSize)
            return false;
        const qsizetype dataSize = qFromBigEndian<quint32>(file.constData() + start);
        const qsizetype end = start + LengthSize + TypeSize + dataSize + CheckSize;
        if (at < end) {
            if (end > file.size())
                return false;
            const auto* checked = reinterpret_cast<const Bytef*>(file.constData() + start + LengthSize);
            return crc32(0, checked, uInt(TypeSize + dataSize))
                   == qFromBigEndian<quint32>(file.constData() + end - CheckSize);
        }
        start = end;
    }
    return true;
}

/// Once the last row is in, libpng would go on to inflate whatever compressed data follows it, at a gigabyte for each
/// megabyte of the file; so the reader is called back instead, once the chunk under way has been checked as libpng
/// would have.
void readPngBytes(png_structp png, png_bytep bytes, std::size_t length)
{
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    // libpng counts rows within each pass, and passes beyond the last once it is done.
    const bool rowsIn = input.interlaced ? png_get_current_pass_number(png) >= PNG_INTERLACE_ADAM7_PASSES
                                         : png_get_current_row_number(png) >= input.height;
    if (rowsIn)
        png_longjmp(png, chunkIsSound(input.file, input.at) ? PngRowsIn : PngFault);
    if (input.stopped && input.stopped())
        png_error(png, "Stopped.");
    if (qsizetype(length) > input.file.size() - input.at)
        png_longjmp(png, PngCutShort);
    std::memcpy(bytes, input.file.constData() + input.at, length);
    input.at += qsizetype(length);
}

[[noreturn]] void onPngError(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, PngFault);
}

void onPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

class PngReader
{
public:
    PngReader()
        : _png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning)),
          _info(_png ? png_create_info_struct(_png) : nullptr)
    {}
    ~PngReader() { png_destroy_read_struct(&_png, &_info, nullptr); }
    Q_DISABLE_COPY_MOVE(PngReader)

    /// libpng reports a fault by a long jump back into this function, so nothing in between may own anything: what
    /// the rows need lives in this object.
    std::optional<Fault> read(const QByteArray& file, QSize target, const Stopped& stopped)
    {
        if (!_info)
            return Fault::Unreadable;
        PngInput input{file, stopped};
        switch (setjmp(png_jmpbuf(_png))) {
        case 0: break;
        case PngRowsIn:
            // libpng had put the last row in place before it asked for more.
            addRow();
            return std::nullopt;
        case PngCutShort: return Fault::Incomplete;
        default: return Fault::Unreadable;
        }
        png_set_read_fn(_png, &input, readPngBytes);
        // Text, colour profiles, times and the like are skipped unread; only transparency changes the pixels.
        png_set_keep_unknown_chunks(_png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(_png, _info);
        png_set_expand(_png);
        png_set_scale_16(_png);
        png_set_gray_to_rgb(_png);
        png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(_png, _info);

        _size = QSize(int(png_get_image_width(_png, _info)), int(png_get_image_height(_png, _info)));
        _interlaced = png_get_interlace_type(_png, _info) == PNG_INTERLACE_ADAM7;
        input.interlaced = _interlaced;
        input.height = png_uint_32(_size.height());
        _row.resize(png_get_rowbytes(_png, _info));
        _shrinker.emplace(_size, target, !_interlaced);
        // Each pass of an interlaced file is a picture of its own, of some of the rows and columns. What follows the
        // last row is never read.
        for (_pass = 0; _pass < (_interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1); ++_pass) {
            if (columns() == 0)
                continue;
            const int rows = _interlaced ? int(PNG_PASS_ROWS(_size.height(), _pass)) : _size.height();
            for (_passRow = 0; _passRow < rows; ++_passRow) {
                png_read_row(_png, _row.data(), nullptr);
                addRow();
            }
        }
        return std::nullopt;
    }

    QImage result() { return _shrinker->result(); }

private:
    int columns() const { return _interlaced ? int(PNG_PASS_COLS(_size.width(), _pass)) : _size.width(); }

    /// The row last read, of the pass and row under way.
    void addRow()
    {
        if (_interlaced) {
            _shrinker->add(int(PNG_ROW_FROM_PASS_ROW(_passRow, _pass)), int(PNG_PASS_START_COL(_pass)),
                           1 << PNG_PASS_COL_SHIFT(_pass), _row.data(), columns());
        } else {
            _shrinker->add(_passRow, 0, 1, _row.data(), columns());
        }
    }

    png_structp _png;
    png_infop _info;
    QSize _size;
    bool _interlaced = false;
    int _pass = 0;
    int _passRow = 0;
    std::vector<png_byte> _row;
    std::optional<Shrinker> _shrinker;
};

// JPEG

enum class Turn { Mirror = 1, Flip = 2, QuarterTurn = 4 };

/// The camera's orientation, from the TIFF structure of an Exif block, as what turns the picture upright.
int turnsOf(QByteArrayView tiff)
{
    const bool bigEndian = tiff.startsWith("MM");
    const auto number = [&](qsizetype at, int bytes) -> quint32 {
        if (at < 0 || at + bytes > tiff.size())
            return 0;
        if (bytes == 2)
            return bigEndian ? qFromBigEndian<quint16>(tiff.data() + at) : qFromLittleEndian<quint16>(tiff.data() + at);
        return bigEndian ? qFromBigEndian<quint32>(tiff.data() + at) : qFromLittleEndian<quint32>(tiff.data() + at);
    };
    constexpr quint32 OrientationTag = 0x0112;
    constexpr qsizetype EntrySize = 12;
    const qsizetype directory = number(4, 4);
    for (quint32 entry = 0, entries = number(directory, 2); entry < entries; ++entry) {
        const qsizetype at = directory + 2 + entry * EntrySize;
        if (number(at, 2) == OrientationTag) {
            // By the orientations 1 to 8 of the Exif standard.
            constexpr std::array<int, 9> Turns{0, 0, 1, 3, 2, 6, 4, 5, 7};
            const quint32 orientation = number(at + 8, 2);
            return orientation < Turns.size() ? Turns[orientation] : 0;
        }
        if (number(at, 2) == 0)
            break;
    }
    return 0;
}

/// What the decoder holds for the whole picture when the file has more than one scan: 64 coefficients of 2 bytes for
/// every block of 8 × 8 pixels, where each component's blocks fill whole units.
qint64 coefficientBytes(const jpeg_decompress_struct& info)
{
    const auto roundedUp = [](qint64 count, int multiple) { return (count + multiple - 1) / multiple * multiple; };
    qint64 bytes = 0;
    for (const jpeg_component_info& component : std::span(info.comp_info, info.num_components)) {
        bytes += roundedUp(component.width_in_blocks, component.h_samp_factor)
                 * roundedUp(component.height_in_blocks, component.v_samp_factor) * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

/// Takes the orientation from the first Exif block and passes over every APP1 segment unkept, so that no number of
/// them costs memory.
boolean onApp1(j_decompress_ptr info)
{
    // jpeg_mem_src holds the whole file, so the segment is all in the buffer unless the file is cut short.
    jpeg_source_mgr& source = *info->src;
    const QByteArrayView rest(source.next_input_byte, qsizetype(source.bytes_in_buffer));
    const qsizetype length = rest.size() >= 2 ? qFromBigEndian<quint16>(rest.data()) : 0;
    if (length < 2)
        ERREXIT(info, JERR_BAD_LENGTH);
    constexpr QByteArrayView ExifHeader("Exif\0\0", 6);
    const QByteArrayView data = rest.first(std::min(length, rest.size())).sliced(2);
    auto& turns = *static_cast<std::optional<int>*>(info->client_data);
    if (!turns && data.startsWith(ExifHeader))
        turns = turnsOf(data.sliced(ExifHeader.size()));
    (*source.skip_input_data)(info, long(length));
    return TRUE;
}

QImage turned(QImage image, int turns)
{
    image = std::move(image).mirrored(turns & int(Turn::Mirror), turns & int(Turn::Flip));
    return turns & int(Turn::QuarterTurn) ? image.transformed(QTransform().rotate(90)) : image;
}

struct JpegErrors
{
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    Fault fault = Fault::Unreadable;
    /// The file has ended without its end marker, and the decoder has made one up.
    bool ended = false;
};

[[noreturn]] void giveUp(j_common_ptr info, Fault fault)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->fault = fault;
    std::longjmp(errors->jump, 1); // NOLINT(cert-err52-cpp): libjpeg is C.
}

/// libjpeg refuses a side of more than 65,500 pixels before it tells the size.
[[noreturn]] void onJpegError(j_common_ptr info)
{
    giveUp(info, info->err->msg_code == JERR_IMAGE_TOO_BIG ? Fault::TooLarge : Fault::Unreadable);
}

/// Warnings, such as those for bytes between segments, are common in files that cameras write. A file may end without
/// its end marker, but where it ends inside the picture's data, the decoder would make up the rest. The Huffman decoder
/// then warns that it found the made-up marker before the data that it needed; the arithmetic decoder takes zeros from
/// the marker on even in a whole file, so there an ending file is all that tells.
void onJpegMessage(j_common_ptr info, int level)
{
    auto& errors = *reinterpret_cast<JpegErrors*>(info->err);
    const int code = info->err->msg_code;
    if (level < 0 && code == JWRN_JPEG_EOF) {
        errors.ended = true;
        if (reinterpret_cast<j_decompress_ptr>(info)->arith_code)
            giveUp(info, Fault::Incomplete);
    }
    if (level < 0 && code == JWRN_HIT_MARKER && errors.ended)
        giveUp(info, Fault::Incomplete);
}

/// Whether the scans have brought every coefficient of every component to its last bit, as the scans of a whole
/// progressive file do.
bool everyCoefficientIsWhole(const jpeg_decompress_struct& info)
{
    return std::ranges::all_of(std::span(info.coef_bits, info.num_components), [](const auto& bits) {
        return std::ranges::all_of(bits, [](int bit) { return bit == 0; });
    });
}

struct JpegProgress
{
    jpeg_progress_mgr manager{};
    const Stopped* stopped = nullptr;
    int scan = 0;    ///< The latest scan counted in `work`.
    qint64 work = 0; ///< The coefficients that the scans so far take up, over all blocks.
    /// Of the components' indices, a bit for each that a scan so far has covered.
    unsigned scanned = 0;
};

qint64 blocksOf(const jpeg_component_info& component)
{
    return qint64(component.width_in_blocks) * component.height_in_blocks;
}

/// A scan takes up some of the coefficients of every block of some of the components, and costs the decoder about as
/// much for each, whatever its data.
qint64 workOf(const jpeg_decompress_struct& scan)
{
    qint64 blocks = 0;
    for (const jpeg_component_info* component : std::span(scan.cur_comp_info, scan.comps_in_scan))
        blocks += blocksOf(*component);
    return blocks * (scan.Se - scan.Ss + 1);
}

qint64 blocksOf(const jpeg_decompress_struct& picture)
{
    qint64 blocks = 0;
    for (const jpeg_component_info& component : std::span(picture.comp_info, picture.num_components))
        blocks += blocksOf(component);
    return blocks;
}

/// Called for each band of 8 or 16 rows of each scan as the decoder takes them in, and for each row that it gives out.
void onJpegProgress(j_common_ptr common)
{
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto& progress = *reinterpret_cast<JpegProgress*>(info->progress);
    if (info->input_scan_number != progress.scan) {
        progress.scan = info->input_scan_number;
        progress.work += workOf(*info);
        for (const jpeg_component_info* component : std::span(info->cur_comp_info, info->comps_in_scan))
            progress.scanned |= 1U << component->component_index;
        const int maximumScans = info->arith_code ? MaximumArithmeticScans : MaximumScans;
        if (progress.scan > maximumScans || progress.work > MaximumScanWork * blocksOf(*info))
            giveUp(common, Fault::TooLarge);
    }
    const Stopped& stopped = *progress.stopped;
    if (stopped && stopped())
        giveUp(common, Fault::Unreadable);
}

class JpegReader
{
public:
    JpegReader()
    {
        _info.err = jpeg_std_error(&_errors.manager);
        _errors.manager.error_exit = onJpegError;
        _errors.manager.emit_message = onJpegMessage;
        _progress.manager.progress_monitor = onJpegProgress;
    }
    ~JpegReader() { jpeg_destroy_decompress(&_info); }
    Q_DISABLE_COPY_MOVE(JpegReader)

    /// libjpeg reports a fault by a long jump back into this function, so nothing in between may own anything: what
    /// the rows need lives in this object.
    std::optional<Fault> read(const QByteArray& file, const Stopped& stopped)
    {
        if (setjmp(_errors.jump)) // NOLINT(cert-err52-cpp): libjpeg is C.
            return _errors.fault;
        jpeg_create_decompress(&_info);
        _progress.stopped = &stopped;
        _info.progress = &_progress.manager;
        // Beyond this, the checks before decoding have missed something.
        _info.mem->max_memory_to_use = MaximumDecodingBytes;
        _info.client_data = &_turns;
        jpeg_set_marker_processor(&_info, JPEG_APP0 + 1, onApp1);
        jpeg_mem_src(&_info, reinterpret_cast<const uchar*>(file.constData()), file.size());
        jpeg_read_header(&_info, TRUE);

        // The size and the scans are the decoder's own reading of the file: any other reading of its segments can be
        // made to disagree with it.
        const QSize size(int(_info.image_width), int(_info.image_height));
        if (const auto fault = faultOfSize(size))
            return fault;
        if (jpeg_has_multiple_scans(&_info) && coefficientBytes(_info) + file.size() > MaximumDecodingBytes)
            return Fault::TooLarge;
        const QSize target = withinMaximumSide(size);
        // Qt reads every CMYK file as Adobe's programs write it, with the inks inverted.
        const bool isCmyk = _info.jpeg_color_space == JCS_CMYK || _info.jpeg_color_space == JCS_YCCK;
        _info.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
        // The decoder scales by halves, quarters or eighths at next to no cost, and the shrinker does the rest. A
        // scaled pixel at the edge holds the padding that fills the encoder's last block, and the shrinker can only
        // take whole scaled pixels: along a side of a few of them, both would shift the picture.
        _info.scale_num = 1;
        for (_info.scale_denom = 8; _info.scale_denom > 1; _info.scale_denom /= 2) {
            const auto fits = [&](JDIMENSION length, int targetLength) {
                const JDIMENSION scaled = (length + _info.scale_denom - 1) / _info.scale_denom;
                return scaled >= JDIMENSION(std::max(targetLength, LeastScaledSide));
            };
            if (fits(_info.image_width, target.width()) && fits(_info.image_height, target.height()))
                break;
        }
        jpeg_start_decompress(&_info);
        // Which has read all the scans of a file of several. One that ends between them seems whole to the decoder,
        // which takes zeros for what never came: the last bits of a progressive file's coefficients, or the components
        // of a sequential file's later scans.
        if (_errors.ended && _info.progressive_mode && !everyCoefficientIsWhole(_info))
            return Fault::Incomplete;
        const unsigned everyComponent = (1U << _info.num_components) - 1;
        if (_errors.ended && jpeg_has_multiple_scans(&_info) && !_info.progressive_mode
            && _progress.scanned != everyComponent)
            return Fault::Incomplete;

        const QSize output(int(_info.output_width), int(_info.output_height));
        _row.resize(std::size_t(Channels) * output.width());
        _shrinker.emplace(output, target, true);
        while (_info.output_scanline < _info.output_height) {
            const int row = int(_info.output_scanline);
            std::array<JSAMPROW, 1> rows{_row.data()};
            jpeg_read_scanlines(&_info, rows.data(), 1);
            if (isCmyk) {
                for (uchar* pixel = _row.data(); pixel != _row.data() + _row.size(); pixel += Channels) {
                    const int black = pixel[3];
                    for (int channel = 0; channel < 3; ++channel)
                        pixel[channel] = uchar(black * pixel[channel] / 255);
                    pixel[3] = 0xFF;
                }
            }
            _shrinker->add(row, 0, 1, _row.data(), output.width());
        }
        jpeg_finish_decompress(&_info);
        return std::nullopt;
    }

    /// Upright as the camera noted.
    QImage result() { return turned(_shrinker->result(), _turns.value_or(0)); }

private:
    JpegErrors _errors;
    JpegProgress _progress;
    jpeg_decompress_struct _info{};
    std::vector<uchar> _row;
    std::optional<Shrinker> _shrinker;
    /// Of Turn, once an Exif block has given them.
    std::optional<int> _turns;
};

// GIF

struct GifInput
{
    const QByteArray& file;
    const Stopped& stopped;
    qsizetype at = 0;
    /// Once the frame's data has begun, where the length of its next run of bytes stands.
    qsizetype runAt = -1;
    bool cutShort = false;
};

/// A file that ends where the frame's next run of bytes would begin seems to end with the empty run that ends the
/// frame's data: then giflib can tell whether the runs before hold all of the frame's rows.
int readGifBytes(GifFileType* gif, GifByteType* bytes, int length)
{
    auto& input = *static_cast<GifInput*>(gif->UserData);
    if (input.stopped && input.stopped())
        return 0;
    if (length > input.file.size() - input.at) {
        if (std::exchange(input.cutShort, true) || input.at != input.runAt || length != 1)
            return 0;
        bytes[0] = 0;
        return 1;
    }
    std::memcpy(bytes, input.file.constData() + input.at, std::size_t(length));
    if (input.at == input.runAt)
        input.runAt += 1 + bytes[0];
    input.at += length;
    return length;
}

/// The frame's compressed data, read from giflib a run of bytes at a time and decoded here: giflib starts its whole
/// table afresh at every clearing of it, which yields no pixel, so that a file of little else would take seconds for a
/// few pixels. Here a clearing costs no more than any other code, and the data that a frame may hold is bounded by its
/// pixels, so the time goes with the frame's size.
class GifCodes
{
public:
    enum class Result { Read, Ended, Failed };

    /// Of the frame's data, in bytes: two of the longest codes for each pixel, more than any encoder writes, and room
    /// for what may follow them.
    static constexpr qint64 DataPerPixel = 3;
    static constexpr qint64 DataBeyondPixels = 64 << 10;

    GifCodes(GifFileType* gif, qint64 pixels) : _gif(gif), _dataLeft(pixels * DataPerPixel + DataBeyondPixels) {}

    /// Ended once the data ends before the row does, as at the end code; Failed if the file cannot give the data or
    /// it breaks the code's rules.
    Result readRow(std::span<GifPixelType> row)
    {
        if (!_started && !start())
            return Result::Failed;
        for (std::size_t at = 0; at < row.size();) {
            if (_pending.empty()) {
                const Result decoded = decodeCode();
                if (decoded != Result::Read)
                    return decoded;
                continue;
            }
            const std::size_t count = std::min(row.size() - at, _pending.size());
            std::copy_n(_pending.begin(), count, row.begin() + std::ptrdiff_t(at));
            _pending = _pending.subspan(count);
            at += count;
        }
        return Result::Read;
    }

    /// After the frame's last row, the rest of its data is passed over as before, so that a file cut within it is still
    /// incomplete, but no further than the bound. False if the file ends within it.
    bool passRest()
    {
        while (_run && _dataLeft >= 0) {
            if (!nextRun())
                return false;
        }
        return true;
    }

private:
    static constexpr int LargestCodeSize = 12;
    static constexpr int TableSize = 1 << LargestCodeSize;
    static constexpr int NoCode = -1;
    static constexpr int DataEnded = -2;
    static constexpr int Broken = -3;

    bool start()
    {
        _started = true;
        int leastSize = 0;
        if (DGifGetCode(_gif, &leastSize, &_run) != GIF_OK || leastSize < 2 || leastSize > 8)
            return false;
        countRun();
        _leastSize = leastSize;
        _clear = 1 << leastSize;
        for (int code = 0; code < _clear; ++code) {
            _suffix[std::size_t(code)] = GifPixelType(code);
            _length[std::size_t(code)] = 1;
        }
        clear();
        return true;
    }

    void clear()
    {
        _next = _clear + 2;
        _size = _leastSize + 1;
        _previous = NoCode;
    }

    /// False if the file cannot give the next run; none follows the empty one.
    bool nextRun()
    {
        if (DGifGetCodeNext(_gif, &_run) != GIF_OK) {
            _run = nullptr;
            return false;
        }
        countRun();
        return true;
    }

    /// giflib gives a run with its length first.
    void countRun()
    {
        if (_run)
            _dataLeft -= _run[0];
        _runAt = 1;
    }

    /// The next code, DataEnded at the empty run that ends the data, or Broken.
    int nextCode()
    {
        while (_bitCount < _size) {
            if (!_run)
                return DataEnded;
            if (_runAt > _run[0]) {
                if (!nextRun() || _dataLeft < 0)
                    return Broken;
                continue;
            }
            _bits |= quint32(_run[_runAt++]) << _bitCount;
            _bitCount += 8;
        }
        const int code = int(_bits & ((1U << _size) - 1));
        _bits >>= _size;
        _bitCount -= _size;
        return code;
    }

    /// Puts the pixels of the next code in `_pending`. Each code but the first after a clearing adds a run to the table
    /// until it is full.
    Result decodeCode()
    {
        const int code = nextCode();
        if (code == DataEnded || code == _clear + 1)
            return Result::Ended;
        if (code == Broken)
            return Result::Failed;
        if (code == _clear) {
            clear();
            return Result::Read;
        }
        // A code names a run of pixels in the table, or the one that the table takes next: the previous run and its
        // own first pixel.
        const int known = code < _next ? code : _previous;
        if (known == NoCode || code > _next)
            return Result::Failed;
        const int length = _length[std::size_t(known)];
        int at = length;
        for (int entry = known; at > 0; entry = _prefix[std::size_t(entry)])
            _string[std::size_t(--at)] = _suffix[std::size_t(entry)];
        const GifPixelType first = _string[0];
        const int total = known == code ? length : length + 1;
        _string[std::size_t(length)] = first;
        if (_previous != NoCode && _next < TableSize) {
            _prefix[std::size_t(_next)] = std::uint16_t(_previous);
            _suffix[std::size_t(_next)] = first;
            _length[std::size_t(_next)] = std::uint16_t(_length[std::size_t(_previous)] + 1);
            if (++_next == 1 << _size && _size < LargestCodeSize)
                ++_size;
        }
        _previous = code;
        _pending = std::span(_string).first(std::size_t(total));
        return Result::Read;
    }

    GifFileType* _gif;
    /// Of the frame's data, in bytes, before it is taken for a damaged file.
    qint64 _dataLeft;
    bool _started = false;
    GifByteType* _run = nullptr;
    int _runAt = 1;
    quint32 _bits = 0;
    int _bitCount = 0;

    int _leastSize = 0;
    int _clear = 0;
    int _next = 0;
    int _size = 0;
    int _previous = NoCode;
    std::array<std::uint16_t, TableSize> _prefix{};
    std::array<GifPixelType, TableSize> _suffix{};
    std::array<std::uint16_t, TableSize> _length{};
    /// A run's pixels, and one more for a run that repeats its first.
    std::array<GifPixelType, TableSize + 1> _string{};
    std::span<const GifPixelType> _pending;
};

/// The first frame, drawn on its screen as it was shown before: where the frame leaves the screen uncovered, or its
/// pixels are transparent, the screen is transparent if the frame has a transparent colour, and in its background
/// colour otherwise.
class GifReader
{
public:
    GifReader(const QByteArray& file, const Stopped& stopped) : _input{file, stopped} {}
    ~GifReader()
    {
        if (_gif)
            DGifCloseFile(_gif, nullptr);
    }
    Q_DISABLE_COPY_MOVE(GifReader)

    Loaded read()
    {
        _gif = DGifOpen(&_input, readGifBytes, nullptr);
        if (!_gif)
            return fault();
        GraphicsControlBlock control{.DisposalMode = DISPOSAL_UNSPECIFIED, .TransparentColor = NO_TRANSPARENT_COLOR};
        if (!readUpToFrame(control))
            return fault();
        const GifImageDesc& frame = _gif->Image;
        _frame = QRect(frame.Left, frame.Top, frame.Width, frame.Height);
        _screen = QSize(_gif->SWidth, _gif->SHeight);
        if (_screen.isEmpty())
            _screen = _frame.size();
        if (_frame.isEmpty())
            return Fault::Unreadable;
        // Pictures used to be read whole, and a frame that was to be taken away again kept a copy of what it covered:
        // what these took is still the bound.
        const QSize claimed = _frame.size().expandedTo(_screen);
        const QRect restored = control.DisposalMode == DISPOSE_PREVIOUS ? _frame : QRect();
        const QRect covered = restored.intersected(QRect(QPoint(), claimed));
        const qint64 pixels = qint64(claimed.width()) * claimed.height() + qint64(covered.width()) * covered.height();
        if (pixels * Channels + _input.file.size() > MaximumDecodingBytes)
            return Fault::TooLarge;

        makeColours(control.TransparentColor);
        _codes.emplace(_gif, qint64(frame.Width) * frame.Height);
        _indices.resize(std::size_t(frame.Width));
        _row.resize(std::size_t(Channels) * _screen.width());
        _shrinker.emplace(_screen, withinMaximumSide(_screen), !frame.Interlace);
        const bool whole = frame.Interlace ? readInterlaced() : readInOrder();
        if (!whole)
            return fault();
        return Picture(_shrinker->result());
    }

private:
    /// Reads the blocks before the first frame and its header; the control block nearest the frame is the frame's.
    bool readUpToFrame(GraphicsControlBlock& control)
    {
        for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != IMAGE_DESC_RECORD_TYPE;) {
            if (DGifGetRecordType(_gif, &record) != GIF_OK || record == TERMINATE_RECORD_TYPE)
                return false;
            if (record == EXTENSION_RECORD_TYPE) {
                int code = 0;
                GifByteType* data = nullptr;
                if (DGifGetExtension(_gif, &code, &data) != GIF_OK)
                    return false;
                // One of another length is passed over, as before.
                if (code == GRAPHICS_EXT_FUNC_CODE && data)
                    DGifExtensionToGCB(data[0], data + 1, &control);
                while (data) {
                    if (DGifGetExtensionNext(_gif, &data) != GIF_OK)
                        return false;
                }
            }
        }
        if (DGifGetImageDesc(_gif) != GIF_OK)
            return false;
        // Which has read the size of the codes, the first byte of the frame's data.
        _input.runAt = _input.at;
        return true;
    }

    /// RGBA for each index: white beyond the colour table, as before.
    void makeColours(int transparent)
    {
        const ColorMapObject* table = _gif->Image.ColorMap ? _gif->Image.ColorMap : _gif->SColorMap;
        const int count = table ? table->ColorCount : 0;
        for (int index = 0; index < int(_colours.size()); ++index) {
            const GifColorType colour = index < count ? table->Colors[index] : GifColorType{0xFF, 0xFF, 0xFF};
            _colours[index] = {colour.Red, colour.Green, colour.Blue, 0xFF};
        }
        _background = transparent == NO_TRANSPARENT_COLOR ? _colours[_gif->SBackGroundColor] : Rgba{};
        if (transparent != NO_TRANSPARENT_COLOR)
            _colours[transparent] = Rgba{};
    }

    /// The screen's row `y`, with the frame's row in it if `indices` holds one.
    void addRow(int y, bool withFrame)
    {
        auto* pixels = reinterpret_cast<Rgba*>(_row.data());
        std::fill_n(pixels, _screen.width(), _background);
        if (withFrame && !_dataEnded) {
            const int end = std::min(_frame.right() + 1, _screen.width());
            for (int x = std::max(_frame.left(), 0); x < end; ++x) {
                const Rgba& colour = _colours[_indices[std::size_t(x - _frame.left())]];
                if (colour[3] != 0)
                    pixels[x] = colour;
            }
        }
        _shrinker->add(y, 0, 1, _row.data(), _screen.width());
    }

    /// False if the file cannot give the next row. A frame whose data ends early leaves the rest of the screen as it
    /// was, as before.
    bool readLine()
    {
        if (_dataEnded)
            return true;
        if (_input.stopped && _input.stopped())
            return false;
        switch (_codes->readRow(_indices)) {
        case GifCodes::Result::Read: return ++_rowsRead < _frame.height() || _codes->passRest();
        case GifCodes::Result::Ended: _dataEnded = !_input.cutShort; return _dataEnded;
        case GifCodes::Result::Failed: return false;
        }
        return false;
    }

    /// Rows beyond the screen are never read, nor what follows the frame's last row.
    bool readInOrder()
    {
        for (int y = 0; y < _screen.height(); ++y) {
            const bool inFrame = y >= _frame.top() && y <= _frame.bottom();
            if (inFrame && !readLine())
                return false;
            addRow(y, inFrame);
        }
        return true;
    }

    /// Four passes, each of every few rows, and the rows that the frame leaves uncovered.
    bool readInterlaced()
    {
        constexpr std::array<int, 4> FirstRow{0, 4, 2, 1}, RowStep{8, 8, 4, 2};
        for (int y = 0; y < _screen.height(); ++y) {
            if (y < _frame.top() || y > _frame.bottom())
                addRow(y, false);
        }
        for (std::size_t pass = 0; pass < FirstRow.size(); ++pass) {
            for (int row = FirstRow[pass]; row < _frame.height(); row += RowStep[pass]) {
                if (!readLine())
                    return false;
                if (_frame.top() + row < _screen.height())
                    addRow(_frame.top() + row, true);
            }
        }
        return true;
    }

    Fault fault() const { return _input.cutShort ? Fault::Incomplete : Fault::Unreadable; }

    using Rgba = std::array<uchar, Channels>;

    GifInput _input;
    GifFileType* _gif = nullptr;
    QRect _frame;
    QSize _screen;
    std::array<Rgba, 256> _colours{};
    Rgba _background{};
    std::optional<GifCodes> _codes;
    std::vector<GifPixelType> _indices;
    int _rowsRead = 0;
    std::vector<uchar> _row;
    std::optional<Shrinker> _shrinker;
    bool _dataEnded = false;
};

} // namespace

QSize withinMaximumSide(QSize size)
{
    const QSize bounds = size.boundedTo({MaximumSide, MaximumSide});
    return size.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1});
}

Loaded fromPng(const QByteArray& file, const Stopped& stopped)
{
    // The header is the first chunk, and its size comes first.
    constexpr qsizetype SizeAt = 16;
    if (file.size() < SizeAt + 8 || file.sliced(12, 4) != "IHDR")
        return Fault::Unreadable;
    const QSize size(int(std::min<quint32>(qFromBigEndian<quint32>(file.data() + SizeAt), INT_MAX)),
                     int(std::min<quint32>(qFromBigEndian<quint32>(file.data() + SizeAt + 4), INT_MAX)));
    if (const auto fault = faultOfSize(size))
        return *fault;

    PngReader reader;
    if (const auto fault = reader.read(file, withinMaximumSide(size), stopped))
        return *fault;
    return Picture(reader.result());
}

Loaded fromGif(const QByteArray& file, const Stopped& stopped)
{
    return GifReader(file, stopped).read();
}

Loaded fromJpeg(const QByteArray& file, const Stopped& stopped)
{
    JpegReader reader;
    if (const auto fault = reader.read(file, stopped))
        return *fault;
    return Picture(reader.result());
}

} // namespace lorvane::PictureFile
