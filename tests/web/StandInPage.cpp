/*
 * Serves the test page and runs scripts in it for the tests: loadedPageIn() polls the page through
 * evaluate(), which waits for the engine's asynchronous answer and hands it back as a plain return
 * value.
 */
#include "StandInPage.h"

#include <QWebEngineView>

#include <stdexcept>

namespace lorvane {

StandInServer::Handler standInPage()
{
    return answerWith(fileContent(LORVANE_STAND_IN_PAGE), 200, "Content-Type: text/html\r\n");
}

QWebEnginePage& loadedPageIn(const QWidget& widget)
{
    const auto* view = widget.findChild<QWebEngineView*>();
    const auto hasLoaded = [view] {
        return evaluate(*view->page(), "document.readyState == 'complete' && 'choose' in window").toBool();
    };
    if (!view || !eventually(hasLoaded))
        throw std::runtime_error("No web view shows the stand-in page");
    return *view->page();
}

QVariant evaluate(QWebEnginePage& page, const QString& script)
{
    // Shared with the callback, which may still run after the wait has given up and this function
    // has returned.
    const auto value = std::make_shared<std::optional<QVariant>>();
    page.runJavaScript(script, [value](const QVariant& result) { *value = result; });
    EXPECT_TRUE(eventually([&] { return value->has_value(); })) << script;
    return value->value_or(QVariant());
}

} // namespace lorvane
