/*
 * Loads a PDF from memory, sets two entries in its catalogue and writes it back to memory, with
 * its streams left as they were compressed.
 */
#include "platform/PdfViewerSettings.h"

// Asks libqpdf for its standard smart pointers.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace lorvane {

QByteArray withViewerSettings(const QByteArray& bytes)
{
    QPDF pdf;
    pdf.processMemoryFile("document", bytes.constData(), bytes.size());
    QPDFObjectHandle catalogue = pdf.getRoot();
    catalogue.replaceKey("/PageLayout", QPDFObjectHandle::newName("/SinglePage"));
    // The first page is taken without a check, so the document must have one. /Fit scales it whole
    // into the window.
    catalogue.replaceKey("/OpenAction",
                         QPDFObjectHandle::newArray({pdf.getAllPages().front(), QPDFObjectHandle::newName("/Fit")}));

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.write();
    const auto written = writer.getBufferSharedPointer();
    return QByteArrayView(written->getBuffer(), static_cast<qsizetype>(written->getSize())).toByteArray();
}

} // namespace lorvane
