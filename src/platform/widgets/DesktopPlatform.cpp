#include "platform/widgets/DesktopPlatform.h"

#include "platform/Store.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>

namespace lorvane {

namespace {

constexpr QSize FileDialogSize{760, 520};

void ask(QFileDialog* dialog, QObject* context, Platform::FileAnswer answer)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, context, [dialog, answer = std::move(answer)](int result) {
        const QStringList chosen = dialog->selectedFiles();
        answer(result == QDialog::Accepted && !chosen.isEmpty() ? std::optional(chosen.first()) : std::nullopt);
    });
    // Where the desktop has no dialog of its own, Qt's is wider than a phone, and would lose its buttons.
    dialog->resize(FileDialogSize.boundedTo(dialog->screen()->availableSize()));
    dialog->open();
}

} // namespace

DesktopPlatform::~DesktopPlatform()
{
    // The writes given last end after the event loop has, and their reports would wait in its queue for ever.
    Store::waitForWrites();
    _isEnding = true;
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

QString DesktopPlatform::runtimeVersion() const
{
    // The product types are "ios", "qnx", "android", "windows", "macos", or the name of a Linux distribution.
    const QString system = QSysInfo::kernelType() == "linux" && QSysInfo::productType() != "android"
                               ? "LNX"
                               : QSysInfo::productType().left(3).toUpper();
    return system + ' ' + qVersion();
}

double DesktopPlatform::screenDpi() const
{
    // Projectors and remote desktops report sizes that no screen has.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double measured = screen->physicalDotsPerInch();
    return measured >= 50 && measured <= 700 ? measured : screen->logicalDotsPerInch();
}

QDate DesktopPlatform::today() const
{
    return QDate::currentDate();
}

QString DesktopPlatform::tablesFolder() const
{
    return QCoreApplication::applicationDirPath() + "/SafeHeightTable/CSV";
}

QString DesktopPlatform::storageFolder() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString DesktopPlatform::documentsFolder() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void DesktopPlatform::withStoragePermission(QObject* /*context*/, std::function<void()> granted)
{
    granted();
}

void DesktopPlatform::askFileToOpen(QObject* context, const QString& title, const QString& filter, FileAnswer answer)
{
    auto* dialog = new QFileDialog(QApplication::activeWindow(), title, documentsFolder(), filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    ask(dialog, context, std::move(answer));
}

void DesktopPlatform::askFileToSave(QObject* context, const QString& proposedPath, FileAnswer answer)
{
    const QFileInfo proposed(proposedPath);
    auto* dialog = new QFileDialog(QApplication::activeWindow(), "Save as", proposed.path(), "*." + proposed.suffix());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(proposed.suffix());
    dialog->selectFile(proposed.fileName());
    ask(dialog, context, std::move(answer));
}

void DesktopPlatform::showMessage(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // At the end no event loop is left to show a box that returns at once.
    if (_isEnding)
        box->exec();
    else
        box->open();
}

void DesktopPlatform::openExternally(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

} // namespace lorvane
