#include "platform/web/WebView.h"

#include "platform/WebAddress.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <optional>
#include <utility>
#include <vector>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lorvane {

namespace {

constexpr auto GlIntegration = "QT_XCB_GL_INTEGRATION";
constexpr auto ChromiumFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
/// Time enough to paint the screen that follows a view.
constexpr auto LetGoAfter = std::chrono::milliseconds(100);
/// Time enough for the engine's own tasks to free what a page it let go of held.
constexpr auto TrimAfter = std::chrono::seconds(1);

/// The process's environment, by name.
QHash<QByteArray, QByteArray> environment()
{
    QHash<QByteArray, QByteArray> variables;
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys())
        variables.insert(name.toLocal8Bit(), qgetenv(name.toLocal8Bit()));
    return variables;
}

/// Puts the process's environment back as it was when this was made. Every program that Lorvane opens inherits it,
/// and must find there neither what the engine is told nor what it sets for itself.
class KeptEnvironment
{
public:
    KeptEnvironment() : _given(environment()) {}
    ~KeptEnvironment()
    {
        const auto now = environment();
        for (auto variable = now.begin(); variable != now.end(); ++variable) {
            if (!_given.contains(variable.key()))
                qunsetenv(variable.key());
        }
        for (auto variable = _given.begin(); variable != _given.end(); ++variable) {
            if (now.value(variable.key()) != variable.value() || !now.contains(variable.key()))
                qputenv(variable.key(), variable.value());
        }
    }
    Q_DISABLE_COPY_MOVE(KeptEnvironment)

private:
    QHash<QByteArray, QByteArray> _given;
};

/// The window system's drawing, held until it has read it. Only that one, since the window system takes other variables
/// out of the environment on purpose.
std::optional<QByteArray>& heldGlIntegration()
{
    static std::optional<QByteArray> given;
    return given;
}

/// A view that draws through the GPU makes Qt close the window and open a new one around it. And merely linking the
/// engine would load the graphics driver at every start, which costs offline users too some 60 MB.
void drawWithoutGpu()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (qEnvironmentVariableIsSet(GlIntegration))
        heldGlIntegration() = qgetenv(GlIntegration);
    qputenv(GlIntegration, "none");

    // Qt takes that for a fault, and says so outside any logging category.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QRegularExpression("[Pp]latform ?OpenGL ?[Cc]ontext|No suitable graphics backend")))
                print(type, context, text);
        });
}

/// Must precede the application object, so it runs before main() in every program that holds a web view.
void prepareEngine()
{
    QWebEngineUrlScheme scheme(PageCallScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(scheme);

    drawWithoutGpu();
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
}
Q_CONSTRUCTOR_FUNCTION(prepareEngine)

/// Once the application object is made: the window system reads the setting at the end of its making, after the
/// start-up functions such as this one.
void putBackGlIntegrationWhenMade()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (const auto& given = heldGlIntegration())
                qputenv(GlIntegration, *given);
            else
                qunsetenv(GlIntegration);
        },
        Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(putBackGlIntegrationWhenMade)

/// The engine's flags less any that would have it write the secrets of its TLS connections. As the engine reads them, a
/// flag ends at a blank outside double quotes, and the quotes themselves count for nothing.
QByteArray withoutKeyLog(const QString& flags)
{
    static const QRegularExpression keyLog("^--?ssl-key-log-file(=|$)");
    QStringList kept;
    QString flag;
    QString unquoted;
    bool isQuoted = false;
    const auto endFlag = [&] {
        if (!flag.isEmpty() && !keyLog.match(unquoted).hasMatch())
            kept << flag;
        flag.clear();
        unquoted.clear();
    };
    for (const QChar letter : flags) {
        if (letter.isSpace() && !isQuoted) {
            endFlag();
            continue;
        }
        flag += letter;
        if (letter == u'"')
            isQuoted = !isQuoted;
        else
            unquoted += letter;
    }
    endFlag();
    return kept.join(u' ').toLocal8Bit();
}

/// The engine starts with the first profile. It reads what it must be told then and never again, and sets a variable
/// of its own for the graphics driver.
void startEngine()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;

    // The engine writes the secrets of its TLS connections to the file that this names, and from them a page's traffic
    // can be read. It goes for good, before what the engine is told is kept for the programs opened later.
    qunsetenv("SSLKEYLOGFILE");
    const KeptEnvironment kept;
    // Nor is the engine told so by the flags that it takes from the environment.
    qputenv(ChromiumFlags, withoutKeyLog(qEnvironmentVariable(ChromiumFlags)));
#ifdef Q_OS_LINUX
    // The sandbox cannot be entered by root, and the engine would end the whole program over it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    const QWebEngineProfile first;
}

/// The engine reports navigations only to schemes that have a handler. Calls are cancelled before they get here.
class CallSchemeHandler final : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestAborted); }
};

/// Off the record, as a profile without a name is. Downloads are cancelled because nothing accepts them.
class Profile final : public QWebEngineProfile
{
public:
    Profile()
    {
        installUrlSchemeHandler(PageCallScheme, new CallSchemeHandler(this));
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        for (const auto feature : {QWebEngineSettings::JavascriptCanOpenWindows, QWebEngineSettings::PdfViewerEnabled,
                                   QWebEngineSettings::NavigateOnDropEnabled, QWebEngineSettings::ErrorPageEnabled})
            settings()->setAttribute(feature, false);
    }
};

/// The engine lets each frame navigate some 200 times in ten seconds, but a frame that is added anew comes with an
/// allowance of its own. A page that keeps adding and removing frames would so load frames without end, and each load
/// leaves this process larger and slower to let the page go: 2,500 a second took some 4 MB a second, and Back 2 s.
/// The frames of one page share what the engine gives one frame.
class FrameLoads
{
public:
    bool allowOneMore()
    {
        if (!_spell.isValid() || _spell.hasExpired(SpellMilliseconds)) {
            _spell.start();
            _count = 0;
        }
        return ++_count <= PerSpell;
    }

private:
    static constexpr int PerSpell = 200;
    static constexpr qint64 SpellMilliseconds = 10'000;

    QElapsedTimer _spell;
    int _count = 0;
};

class SitePage final : public QWebEnginePage
{
public:
    SitePage(QWebEngineProfile* profile, QUrl site, QByteArray callMarker, WebView* view)
        : QWebEnginePage(profile), _site(std::move(site)), _callMarker(std::move(callMarker)), _view(view)
    {
        connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
            setFeaturePermission(origin, feature, PermissionDeniedByUser);
        });
        connect(this, &QWebEnginePage::renderProcessTerminated, view, &WebView::pageEnded);
    }

protected:
    bool acceptNavigationRequest(const QUrl& target, NavigationType /*type*/, bool isMainFrame) override
    {
        if (!_view)
            return false;
        const QByteArray address = target.toEncoded();
        if (!isPageCall(address, _callMarker)) {
            const bool ownSite = isSameOrigin(target, _site) || (!isMainFrame && target.scheme() == "about");
            return ownSite && (isMainFrame || _frameLoads.allowOneMore());
        }

        // From the site, as every document in the page is, since nothing else may load there. The page's address
        // could not tell anyway: the engine changes it once it has heard that the page came, and a page that calls as
        // soon as it has loaded is now and then heard first.
        if (const auto call = readPageCall(address, _callMarker)) {
            emit _view->called(*call);
            if (_sinceDrop.isValid() && !_sinceDrop.hasExpired(DropSpellMilliseconds))
                emit _view->callsDropped();
        }
        return false;
    }

    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    /// The engine's only word of the navigations that it drops.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int /*line*/,
                                  const QString& /*source*/) override
    {
        if (_view && level == WarningMessageLevel && message.startsWith("Throttling navigation")) {
            _sinceDrop.start();
            emit _view->callsDropped();
        }
    }

private:
    /// The engine's ten seconds, and time for the calls that were under way then to arrive.
    static constexpr qint64 DropSpellMilliseconds = 12'000;

    QUrl _site;
    QByteArray _callMarker;
    QPointer<WebView> _view; ///< None once the view has let the page go.
    FrameLoads _frameLoads;
    QElapsedTimer _sinceDrop;
};

class EngineView final : public QWebEngineView
{
protected:
    void childEvent(QChildEvent* event) override
    {
        if (event->added())
            event->child()->installEventFilter(this);

        // Some dialogs, such as the colour picker, open without the page being asked.
        if (auto* dialog = event->polished() ? qobject_cast<QDialog*>(event->child()) : nullptr) {
            dialog->setAttribute(Qt::WA_DontShowOnScreen);
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        QWebEngineView::childEvent(event);
    }

    /// The keys that go back pass the page by, which would swallow them.
    bool eventFilter(QObject* child, QEvent* event) override
    {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key != Qt::Key_Escape && key != Qt::Key_Back)
            return QWebEngineView::eventFilter(child, event);
        event->ignore();
        return true;
    }
};

} // namespace

/// In this order, because a profile must outlive its page.
struct WebView::Engine
{
    Engine(const QUrl& site, const QByteArray& callMarker, WebView* owner) : page(&profile, site, callMarker, owner) {}

    Profile profile;
    SitePage page;
    EngineView view;
};

WebView::WebView(const QUrl& address, const QByteArray& callMarker, QWidget* parent) : QWidget(parent)
{
    startEngine();
    _engine = std::make_unique<Engine>(address, callMarker, this);
    QWebEngineView& view = _engine->view;
    view.setPage(&_engine->page);
    view.setContextMenuPolicy(Qt::PreventContextMenu);
    view.setAcceptDrops(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(&view);

    if (isWebAddress(address))
        view.load(address);
}

/// A page of many frames takes the engine some 70 ms to let go of: only once the screen that follows has been painted,
/// so that Back shows at once, and before the engine itself goes when the program ends.
WebView::~WebView()
{
    _engine->view.hide();
    _engine->view.setParent(nullptr);

    static std::vector<std::unique_ptr<Engine>> leaving;
    static bool isClearedAtTheEnd = false;
    if (!std::exchange(isClearedAtTheEnd, true))
        qAddPostRoutine([] { leaving.clear(); });
    if (leaving.empty()) {
        QTimer::singleShot(LetGoAfter, [] {
            leaving.clear();
#ifdef __GLIBC__
            // The engine frees a page's memory in tasks of its own, and the C library keeps what is freed for itself:
            // a page of many frames left the program some 100 MB larger for good.
            QTimer::singleShot(TrimAfter, [] { malloc_trim(0); });
#endif
        });
    }
    leaving.push_back(std::move(_engine));
}

/// Gets the keys that the page has not used up. Enter in a page's search box must not press the screen's button too.
void WebView::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

} // namespace lorvane
