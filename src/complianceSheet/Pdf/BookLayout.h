#pragma once

#include <QByteArray>

namespace lorvane {

class Book;

/// The book, which must have a page, as an A4 PDF document. Each of its pages starts a page of the document, and takes
/// as many as it needs. The book's cursor is left past its last page.
QByteArray BookToByteArray(Book& book);

} // namespace lorvane
