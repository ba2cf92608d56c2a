#pragma once

#include <QString>

// Reading the latest build number from the update server's version page.
namespace VersionPage {

// The number at the start of the page's body: lower-cased, "<pre>" and
// "</pre>" removed, leading blanks, tabs and line breaks skipped, digits read
// with "." as the decimal point up to the first other character. A body that
// does not begin with a number gives 0.
double latestBuild(const QString& body);

// The text inside the <body> element of an HTML document, or the whole text
// when it has none (a plain-text page).
QString bodyOf(const QString& page);

} // namespace VersionPage
