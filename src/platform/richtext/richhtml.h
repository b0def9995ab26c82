#pragma once
// A document as HTML: paragraphs, character formatting, lists, tables with merges, borders and
// fills, horizontal lines, page breaks and links. Pictures become files of their own beside the
// page, named by a prefix and a number, in the form they were stored in (a GIF stays a GIF).
// The owner adds markup through hooks: extra head, body-start and body-end markup, the markup
// of each embedded control (nothing is written for a control without it) and markup at the
// start of each table cell. Each paragraph and each cell start is a line of its own, so that
// callers may work on the output line by line.
//
// Links keep only http, https and mailto addresses, fragments and relative addresses; any other
// scheme (javascript:, file: ...) is written as plain text.
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <functional>
#include <optional>

#include "platform/richtext/richitems.h"

namespace pm {

struct HtmlCell {
    const QTextTable* table = nullptr;
    int row = 0, column = 0;
    RichProperties properties;
};

struct HtmlExportHooks {
    std::function<QString()> head, bodyStart, bodyEnd;
    std::function<std::optional<QString>(const RichItem& control)> control;
    std::function<QString(const HtmlCell& cell)> cellStart;
};

struct HtmlPicture {
    QString fileName; // prefix, number and extension
    QByteArray bytes;
};

struct HtmlExport {
    QString html;
    std::vector<HtmlPicture> pictures;
};

HtmlExport richHtml(const QTextDocument& doc, const QString& title, const QString& picturePrefix,
                    const HtmlExportHooks& hooks = {});

// Writes the page as UTF-8 to `path` and the pictures beside it, each through a temporary file
// renamed over the target. False with a reason when a file cannot be written.
bool writeRichHtml(const QTextDocument& doc, const QString& path, const QString& title, const QString& picturePrefix,
                   const HtmlExportHooks& hooks = {}, QString* error = nullptr);

} // namespace pm
