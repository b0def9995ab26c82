#pragma once
// The questions the editor's actions ask the user, behind one seam: the window installs the
// standard dialogs, a test a scripted answerer. Every question may be declined (nullopt).
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QTextBlockFormat>
#include <QTextListFormat>
#include <optional>

#include "platform/richtext/richdocument.h"

class QWidget;

namespace pm {

struct FindRequest {
    QString text;
    bool caseSensitive = false;
    bool wholeWords = false;
    bool backwards = false;
};

struct ReplaceRequest {
    FindRequest find;
    QString replacement;
    bool all = false;
};

struct ParagraphSettings {
    Qt::Alignment alignment = Qt::AlignLeft;
    qreal leftIndent = 0, rightIndent = 0, firstLineIndent = 0; // pixels
    qreal spaceBefore = 0, spaceAfter = 0;
    int lineSpacingPercent = 100; // 100, 150 or 200 from the menu; any proportion here
    ParagraphBorder borders[4];   // left, top, right, bottom
    QColor background;            // invalid: none
};
ParagraphSettings paragraphSettings(const QTextBlockFormat& f);
void applyParagraphSettings(QTextBlockFormat& f, const ParagraphSettings& s);

struct TableSize {
    int rows = 2, columns = 2;
};

struct HyperlinkRequest {
    QString text;
    QString target;
};

struct TableSettings {
    qreal borderWidth = 0;
    QColor borderColor = Qt::black;
    qreal cellPadding = 0, cellSpacing = 0;
    int widthPercent = 0; // 0: as wide as its content
    Qt::Alignment alignment = Qt::AlignLeft;
};

// What the extended font dialog changes: only the fields that are set are applied, so a change
// of the name alone keeps every run's size and style.
struct FontChange {
    std::optional<QString> family;
    std::optional<qreal> pointSize;
    std::optional<bool> bold, italic, underline, strikeOut, overline, allCapitals;
    std::optional<QColor> color;
};

enum class CharacterCase { Lower, Upper, Title };
enum class PasteForm { Rich, Html, Plain };

class RichEditorDialogs {
public:
    virtual ~RichEditorDialogs() = default;
    virtual std::optional<QFont> font(const QFont& current) = 0;
    // By default the font dialog, with the name, size and the four styles of its answer marked.
    virtual std::optional<FontChange> extendedFont(const QTextCharFormat& current);
    virtual std::optional<QColor> color(const QColor& current, const QString& title) = 0;
    virtual std::optional<ParagraphSettings> paragraph(const ParagraphSettings& current) = 0;
    virtual std::optional<QTextListFormat::Style> listStyle(QTextListFormat::Style current) = 0;
    virtual std::optional<TableSize> tableSize(const QString& title, TableSize initial) = 0;
    virtual std::optional<TableSettings> tableProperties(const TableSettings& current) = 0;
    virtual std::optional<HyperlinkRequest> hyperlink(const HyperlinkRequest& current) = 0;
    virtual std::optional<QString> symbol() = 0;
    virtual std::optional<QString> openFile(const QString& title, const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& filter) = 0;
    virtual std::optional<FindRequest> find(const FindRequest& last) = 0;
    virtual std::optional<ReplaceRequest> replace(const ReplaceRequest& last) = 0;
    virtual std::optional<CharacterCase> characterCase() = 0;
    virtual std::optional<PasteForm> pasteSpecial(const QStringList& offered) = 0;
    // The named properties of a picture, a control or a table.
    virtual std::optional<RichProperties> itemProperties(const QString& kind, const RichProperties& current) = 0;
    virtual void message(const QString& text) = 0;
};

// Qt's standard dialogs and small forms of our own, modal over `parent`.
class StandardRichEditorDialogs : public RichEditorDialogs {
public:
    explicit StandardRichEditorDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<QFont> font(const QFont& current) override;
    std::optional<QColor> color(const QColor& current, const QString& title) override;
    // The next colour dialog opens with its top left corner here (global), then as usual.
    void setColorAnchor(const QPoint& global) { colorAnchor_ = global; }
    std::optional<ParagraphSettings> paragraph(const ParagraphSettings& current) override;
    std::optional<QTextListFormat::Style> listStyle(QTextListFormat::Style current) override;
    std::optional<TableSize> tableSize(const QString& title, TableSize initial) override;
    std::optional<TableSettings> tableProperties(const TableSettings& current) override;
    std::optional<HyperlinkRequest> hyperlink(const HyperlinkRequest& current) override;
    std::optional<QString> symbol() override;
    std::optional<QString> openFile(const QString& title, const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& filter) override;
    std::optional<FindRequest> find(const FindRequest& last) override;
    std::optional<ReplaceRequest> replace(const ReplaceRequest& last) override;
    std::optional<CharacterCase> characterCase() override;
    std::optional<PasteForm> pasteSpecial(const QStringList& offered) override;
    std::optional<RichProperties> itemProperties(const QString& kind, const RichProperties& current) override;
    void message(const QString& text) override;

private:
    QWidget* parent_;
    std::optional<QPoint> colorAnchor_;
};

} // namespace pm
