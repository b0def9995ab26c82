#pragma once
// The pieces the RTF reader collects before they go into the document: paragraphs with their
// runs, and tables row by row as RTF defines them, laid onto one column grid when the table
// ends. Internal to the reader.
#include <QColor>
#include <QTextCursor>
#include <QTextList>
#include <vector>

#include "platform/richtext/richdocument.h"

namespace pm::rtf {

// Largest length (twips) taken from a file: 22 inches, the widest page RTF allows.
constexpr int kMaxTwips = 31680;
// The rightmost cell boundary a table row may have.
constexpr int kMaxCellRight = 2 * kMaxTwips;

enum class ListKind { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

struct ListInfo {
    ListKind kind = ListKind::None;
    int level = 1;
    int start = 1;
};

struct CellBorder {
    bool set = false;
    int width = 15;
    int color = 0;
    QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_Solid;
};

struct Run {
    QString text;
    QTextCharFormat fmt;
    bool object = false; // text is one object character with fmt as its (image or control) format
};

struct Paragraph {
    QTextBlockFormat fmt;
    ListInfo list;
    std::vector<Run> runs;
};

struct CellDef {
    int right = 0;
    bool hmergeFirst = false, hmerge = false, vmergeFirst = false, vmerge = false;
    int background = 0;
    QTextCharFormat::VerticalAlignment valign = QTextCharFormat::AlignTop;
    CellBorder borders[4];
    int prefWidth = 0;
    int prefUnit = 0;
    RichProperties props;
};

struct RowDef {
    std::vector<CellDef> cells;
    int gap = 108;
    int left = 0; // the row's left edge, where the first cell starts
    Qt::Alignment align = Qt::AlignLeft;
    int width = 0;
    int widthUnit = 0;
    bool gridHidden = false;
    RichProperties props;
};

struct Row {
    RowDef def;
    std::vector<std::vector<Paragraph>> cells;
};

struct OpenList {
    ListKind kind = ListKind::None;
    int level = 1;
    QTextList* list = nullptr; // owned by the document
};

struct Target {
    QTextCursor cursor;
    bool fresh = true;           // the cursor's block is an empty one nobody has written yet
    std::vector<OpenList> lists; // the lists the paragraphs just written belong to, outer first
};

// Entry 0 of a colour table is usually the automatic colour (invalid here).
QColor colorAt(const std::vector<QColor>& colors, int index);

void emitParagraph(Target& t, const Paragraph& p);
// Builds the table at main's cursor and leaves main on the empty paragraph after it.
void insertTable(Target& main, std::vector<Row> rows, const std::vector<QColor>& colors, int maxColumns);
// A BMP file of a device-independent bitmap as RTF stores it; empty when the header is unusable.
QByteArray bmpFromDib(const QByteArray& dib);

} // namespace pm::rtf
