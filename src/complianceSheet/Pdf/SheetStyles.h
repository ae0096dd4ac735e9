#pragma once

#include "Images/Colours.h"
#include "complianceSheet/VelkComplianceSheetPDF.h"
#include "platform/PdfWriter.h"

/// The measures, in mm, and the text styles that the parts of a printed sheet share.
namespace lorvane::SheetStyles {

constexpr double pageWidth = PdfPage::Width;
constexpr double pageHeight = PdfPage::Height;
/// Where the content starts, below the header.
constexpr double topMargin = 28;
constexpr double bottomBand = 5;
constexpr double margin = 10;
constexpr double column2Start = pageWidth / 2;
constexpr double columnWidth = 86;
constexpr double twoColumnWidth = pageWidth - 2 * margin;

constexpr double LineHeight = VelkComplianceSheetPDF::LineHeight;
constexpr double SpacingAfterPara = VelkComplianceSheetPDF::SpacingAfterPara;

constexpr QColor Black{0, 0, 0};
constexpr PdfTextStyle paragraphText{Typeface::helveticaLightFont, 9, Black};
constexpr PdfTextStyle paragraphTextItalic{Typeface::helveticaLightItalicFont, 9, Black};
constexpr PdfTextStyle warningText{Typeface::helveticaLightItalicFont, 9, Colours::red};
constexpr PdfTextStyle complianceSheetTitle{Typeface::lubalinFont, 23, Colours::grey};
constexpr PdfTextStyle subTitle{Typeface::lubalinFont, 12, Colours::blue};

} // namespace lorvane::SheetStyles
