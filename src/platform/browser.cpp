/*
 * Hands a web address to the desktop's handler through Qt.
 */
#include "platform/browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace qdro {

bool OpenWebAddress(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace qdro
