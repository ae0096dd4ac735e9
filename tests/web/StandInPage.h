#pragma once

#include "support/StandInServer.h"

class QWebEnginePage;
class QWidget;

namespace lorvane {

/// Serves page/index.html whatever is asked for.
StandInServer::Handler standInPage();

/// The page in the one web view below `widget`, once the stand-in has loaded in it.
QWebEnginePage& loadedPageIn(const QWidget& widget);
/// Runs a script in the page and gives its value.
QVariant evaluate(QWebEnginePage& page, const QString& script);

} // namespace lorvane
