/*
 * Converts between a block format and the plain settings a paragraph dialog edits, and asks the
 * editor's questions through modal Qt dialogs. Most form-style questions follow one path: build a
 * Form on the stack from the current values, call run(), and read the widgets back only after OK.
 * Cancel comes back as an empty optional, and so does an answer that cannot be used, such as a
 * blank link target, so callers have one case to handle. The dialogs change no document; they
 * return values. State carried between calls is the parent widget and a one-shot position for the
 * colour dialog.
 */
#include "platform/richtext/gui/richeditordialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

namespace pm {

// Flattens the format into values a dialog can show. applyParagraphSettings is the way back; the
// pair keeps the visible layout rather than the exact properties, since indent levels return as
// margin.
ParagraphSettings paragraphSettings(const QTextBlockFormat& f)
{
    ParagraphSettings s;
    s.alignment = f.alignment() & Qt::AlignHorizontal_Mask;
    // Folds indent levels into the margin at 40 units each, the default indent width of
    // QTextDocument. A margin of 10 with indent 2 reads as 10 + 2 * 40 = 90.
    s.leftIndent = f.leftMargin() + f.indent() * 40;
    s.rightIndent = f.rightMargin();
    s.firstLineIndent = f.textIndent();
    s.spaceBefore = f.topMargin();
    s.spaceAfter = f.bottomMargin();
    // Only proportional heights are percentages. Fixed or minimum heights hold distances, so they
    // are reported as 100 instead of being misread as a percentage.
    s.lineSpacingPercent = f.lineHeightType() == QTextBlockFormat::ProportionalHeight ? int(f.lineHeight()) : 100;
    // The position in borders is the Side value, here and when the settings are applied.
    for (int i = 0; i < 4; ++i)
        s.borders[i] = paragraphBorder(f, Side(i));
    // Without a brush the field stays at its default, because the colour of an empty brush would
    // look like a real choice.
    if (f.background().style() != Qt::NoBrush)
        s.background = f.background().color();
    return s;
}

// Writes every setting into f, overwriting what was there; properties of f that the settings don't
// cover are left alone.
void applyParagraphSettings(QTextBlockFormat& f, const ParagraphSettings& s)
{
    f.setAlignment(s.alignment);
    // The indent levels are already part of leftIndent, so they must be zeroed. Left at 2, the 90
    // from the example above would be laid out as 90 + 80 = 170.
    f.setIndent(0);
    f.setLeftMargin(std::max<qreal>(0, s.leftIndent));
    f.setRightMargin(std::max<qreal>(0, s.rightIndent));
    // Not limited to zero like the margins: a negative value gives a hanging first line.
    f.setTextIndent(s.firstLineIndent);
    f.setTopMargin(std::max<qreal>(0, s.spaceBefore));
    f.setBottomMargin(std::max<qreal>(0, s.spaceAfter));
    // The line height becomes proportional whatever type it had, held between 50 and 500 percent;
    // 20 is stored as 50.
    f.setLineHeight(std::clamp(s.lineSpacingPercent, 50, 500), QTextBlockFormat::ProportionalHeight);
    for (int i = 0; i < 4; ++i)
        setParagraphBorder(f, Side(i), s.borders[i]);
    // An invalid colour means no background. Clearing removes the property, so the next read finds
    // no brush again.
    if (s.background.isValid())
        f.setBackground(s.background);
    else
        f.clearBackground();
}

namespace {

// A form dialog: rows added by the caller, OK and Cancel below.
struct Form {
    // Parent of the layout and of the widgets below, so the pointers the helpers return stay valid
    // until the Form is destroyed, also after the dialog has closed.
    QDialog dialog;
    QFormLayout* layout;
    explicit Form(QWidget* parent, const QString& title) : dialog(parent)
    {
        dialog.setWindowTitle(title);
        layout = new QFormLayout(&dialog);
    }
    // Call it once and after the last row has been added: it appends the button row, so later rows
    // would land below the buttons. Blocks until the user answers; closing the window counts as
    // Cancel.
    bool run()
    {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addRow(buttons);
        return dialog.exec() == QDialog::Accepted;
    }
    QDoubleSpinBox* number(const QString& label, qreal value, qreal lo, qreal hi)
    {
        auto* s = new QDoubleSpinBox(&dialog);
        // The range goes first because setValue clamps to the range in force. With the spin box
        // default of 0 to 99.99, a value of 300 would be cut before the wider range applied.
        s->setRange(lo, hi);
        s->setValue(value);
        layout->addRow(label, s);
        return s;
    }
    QSpinBox* whole(const QString& label, int value, int lo, int hi)
    {
        auto* s = new QSpinBox(&dialog);
        s->setRange(lo, hi);
        s->setValue(value);
        layout->addRow(label, s);
        return s;
    }
    QComboBox* choice(const QString& label, const QStringList& items, int current)
    {
        auto* c = new QComboBox(&dialog);
        c->addItems(items);
        // An index of 0 on an empty list leaves nothing selected, and currentIndex() then returns
        // -1.
        c->setCurrentIndex(current);
        layout->addRow(label, c);
        return c;
    }
    QLineEdit* text(const QString& label, const QString& value)
    {
        auto* e = new QLineEdit(value, &dialog);
        layout->addRow(label, e);
        return e;
    }
    QCheckBox* check(const QString& label, bool value)
    {
        auto* c = new QCheckBox(label, &dialog);
        c->setChecked(value);
        layout->addRow(c);
        return c;
    }
};

// In the order of the labels in the paragraph and table dialogs, whose combo index is used
// directly as an index here. The table dialog offers just the first three.
const Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};

// Tests bits rather than equality, so extra flags don't matter. Falls back to 0, left, when no
// horizontal flag matches.
int alignmentIndex(Qt::Alignment a)
{
    for (int i = 0; i < 4; ++i)
        if (a & kAlignments[i])
            return i;
    return 0;
}

} // namespace

std::optional<QFont> StandardRichEditorDialogs::font(const QFont& current)
{
    bool ok = false;
    // getFont returns a font on Cancel too, so ok is what tells the two answers apart.
    const QFont f = QFontDialog::getFont(&ok, current, parent_, QStringLiteral("Font"));
    return ok ? std::optional<QFont>(f) : std::nullopt;
}

// Builds the answer from the plain font dialog. All six fields are set on OK, including those the
// user didn't touch; other fields of FontChange stay as constructed.
std::optional<FontChange> RichEditorDialogs::extendedFont(const QTextCharFormat& current)
{
    const auto f = font(current.font());
    if (!f)
        return std::nullopt;
    FontChange c;
    c.family = f->family();
    c.pointSize = f->pointSizeF();
    c.bold = f->bold();
    c.italic = f->italic();
    c.underline = f->underline();
    c.strikeOut = f->strikeOut();
    return c;
}

std::optional<QColor> StandardRichEditorDialogs::color(const QColor& current, const QString& title)
{
    QColorDialog d(current.isValid() ? current : QColor(Qt::black), parent_);
    d.setWindowTitle(title);
    // The anchor serves one dialog. It is dropped before exec(), so it is used up even if the user
    // cancels, and the next colour dialog opens at its default place.
    if (colorAnchor_) {
        d.move(*colorAnchor_);
        colorAnchor_.reset();
    }
    if (d.exec() != QDialog::Accepted || !d.selectedColor().isValid())
        return std::nullopt;
    return d.selectedColor();
}

std::optional<ParagraphSettings> StandardRichEditorDialogs::paragraph(const ParagraphSettings& current)
{
    Form form(parent_, QStringLiteral("Paragraph"));
    auto* align = form.choice(
        QStringLiteral("Alignment:"),
        {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right"), QStringLiteral("Justify")},
        alignmentIndex(current.alignment));
    auto* left = form.number(QStringLiteral("Left indent:"), current.leftIndent, 0, 2000);
    auto* right = form.number(QStringLiteral("Right indent:"), current.rightIndent, 0, 2000);
    auto* first = form.number(QStringLiteral("First line:"), current.firstLineIndent, -2000, 2000);
    auto* before = form.number(QStringLiteral("Space before:"), current.spaceBefore, 0, 2000);
    auto* after = form.number(QStringLiteral("Space after:"), current.spaceAfter, 0, 2000);
    // Rounds down to one of three entries: 170 shows as "1.5 lines", index 1, and is returned as
    // 100 + 50 * 1 = 150.
    const int spacingIndex = current.lineSpacingPercent >= 200 ? 2 : current.lineSpacingPercent >= 150 ? 1 : 0;
    auto* spacing = form.choice(QStringLiteral("Line spacing:"),
                                {QStringLiteral("Single"), QStringLiteral("1.5 lines"), QStringLiteral("Double")},
                                spacingIndex);
    // One width stands for all four sides. The box shows that of side 0, and OK gives the entered
    // width to every side.
    auto* border = form.whole(QStringLiteral("Border width (twips):"), current.borders[0].widthTwips, 0, 300);
    auto* shaded = form.check(QStringLiteral("Background colour"), current.background.isValid());
    if (!form.run())
        return std::nullopt;
    // Starts from the current settings so that anything without a control, such as existing border
    // colours, is carried over.
    ParagraphSettings s = current;
    s.alignment = kAlignments[align->currentIndex()];
    s.leftIndent = left->value();
    s.rightIndent = right->value();
    s.firstLineIndent = first->value();
    s.spaceBefore = before->value();
    s.spaceAfter = after->value();
    s.lineSpacingPercent = 100 + 50 * spacing->currentIndex();
    for (ParagraphBorder& b : s.borders) {
        b.widthTwips = border->value();
        if (!b.color.isValid())
            b.color = Qt::black;
    }
    // The colour is asked for only when shading is newly switched on; an existing colour is kept.
    // Cancelling this second dialog leaves the paragraph unshaded but still returns the other
    // settings.
    if (shaded->isChecked() && !s.background.isValid()) {
        const auto c = color(QColor(Qt::yellow), QStringLiteral("Paragraph Background Color"));
        s.background = c ? *c : QColor();
    } else if (!shaded->isChecked()) {
        s.background = QColor();
    }
    return s;
}

std::optional<QTextListFormat::Style> StandardRichEditorDialogs::listStyle(QTextListFormat::Style current)
{
    // The labels further down must keep this order. A table is needed because Qt numbers these
    // styles from -1 downwards, so a combo index can't be cast to a style.
    const QTextListFormat::Style styles[] = {QTextListFormat::ListDisc,       QTextListFormat::ListCircle,
                                             QTextListFormat::ListSquare,     QTextListFormat::ListDecimal,
                                             QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
                                             QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
    // A style not in the table, such as an undefined one, preselects Disc.
    int at = 0;
    for (int i = 0; i < 8; ++i)
        if (styles[i] == current)
            at = i;
    Form form(parent_, QStringLiteral("Bullets and Numbering"));
    auto* c = form.choice(QStringLiteral("Style:"),
                          {QStringLiteral("Disc"), QStringLiteral("Circle"), QStringLiteral("Square"),
                           QStringLiteral("1, 2, 3"), QStringLiteral("a, b, c"), QStringLiteral("A, B, C"),
                           QStringLiteral("i, ii, iii"), QStringLiteral("I, II, III")},
                          at);
    if (!form.run())
        return std::nullopt;
    return styles[c->currentIndex()];
}

std::optional<TableSize> StandardRichEditorDialogs::tableSize(const QString& title, TableSize initial)
{
    Form form(parent_, title);
    auto* cols = form.whole(QStringLiteral("Number of columns:"), initial.columns, 1, 64);
    auto* rows = form.whole(QStringLiteral("Number of rows:"), initial.rows, 1, 1000);
    if (!form.run())
        return std::nullopt;
    // Rows come first in TableSize, although the dialog asks for columns first.
    return TableSize{rows->value(), cols->value()};
}

std::optional<TableSettings> StandardRichEditorDialogs::tableProperties(const TableSettings& current)
{
    Form form(parent_, QStringLiteral("Table Properties"));
    auto* border = form.number(QStringLiteral("Border width:"), current.borderWidth, 0, 20);
    auto* padding = form.number(QStringLiteral("Cell padding:"), current.cellPadding, 0, 100);
    auto* spacing = form.number(QStringLiteral("Cell spacing:"), current.cellSpacing, 0, 100);
    auto* width = form.whole(QStringLiteral("Width (percent, 0 = automatic):"), current.widthPercent, 0, 100);
    auto* align = form.choice(QStringLiteral("Alignment:"),
                              {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")},
                              std::min(2, alignmentIndex(current.alignment)));
    if (!form.run())
        return std::nullopt;
    // Settings without a control here are carried over from current.
    TableSettings s = current;
    s.borderWidth = border->value();
    s.cellPadding = padding->value();
    s.cellSpacing = spacing->value();
    s.widthPercent = width->value();
    s.alignment = kAlignments[align->currentIndex()];
    return s;
}

std::optional<HyperlinkRequest> StandardRichEditorDialogs::hyperlink(const HyperlinkRequest& current)
{
    Form form(parent_, QStringLiteral("Hypertext Link"));
    auto* text = form.text(QStringLiteral("Text:"), current.text);
    auto* target = form.text(QStringLiteral("Target:"), current.target);
    // A target of blanks only counts as Cancel. The text is passed on as typed and may be empty.
    if (!form.run() || target->text().trimmed().isEmpty())
        return std::nullopt;
    return HyperlinkRequest{text->text(), target->text().trimmed()};
}

std::optional<QString> StandardRichEditorDialogs::symbol()
{
    bool ok = false;
    const QString s = QInputDialog::getText(parent_, QStringLiteral("Symbol"), QStringLiteral("Character:"),
                                            QLineEdit::Normal, QString(QChar(0x03BC)), &ok);
    // Accepts any non-empty string, not just a single character.
    return ok && !s.isEmpty() ? std::optional<QString>(s) : std::nullopt;
}

std::optional<QString> StandardRichEditorDialogs::openFile(const QString& title, const QString& filter)
{
    const QString f = QFileDialog::getOpenFileName(parent_, title, {}, filter);
    // Qt reports Cancel as an empty name.
    return f.isEmpty() ? std::nullopt : std::optional<QString>(f);
}

std::optional<QString> StandardRichEditorDialogs::saveFile(const QString& title, const QString& filter)
{
    const QString f = QFileDialog::getSaveFileName(parent_, title, {}, filter);
    return f.isEmpty() ? std::nullopt : std::optional<QString>(f);
}

std::optional<FindRequest> StandardRichEditorDialogs::find(const FindRequest& last)
{
    Form form(parent_, QStringLiteral("Find"));
    auto* text = form.text(QStringLiteral("Find what:"), last.text);
    auto* matchCase = form.check(QStringLiteral("Match case"), last.caseSensitive);
    auto* whole = form.check(QStringLiteral("Whole words only"), last.wholeWords);
    auto* up = form.check(QStringLiteral("Search up"), last.backwards);
    // An empty search text is treated like Cancel, so a returned request has something to look
    // for.
    if (!form.run() || text->text().isEmpty())
        return std::nullopt;
    return FindRequest{text->text(), matchCase->isChecked(), whole->isChecked(), up->isChecked()};
}

std::optional<ReplaceRequest> StandardRichEditorDialogs::replace(const ReplaceRequest& last)
{
    Form form(parent_, QStringLiteral("Replace"));
    auto* text = form.text(QStringLiteral("Find what:"), last.find.text);
    auto* with = form.text(QStringLiteral("Replace with:"), last.replacement);
    auto* matchCase = form.check(QStringLiteral("Match case"), last.find.caseSensitive);
    auto* whole = form.check(QStringLiteral("Whole words only"), last.find.wholeWords);
    auto* all = form.check(QStringLiteral("Replace all"), last.all);
    if (!form.run() || text->text().isEmpty())
        return std::nullopt;
    // The false is the backwards flag: this dialog has no box for the direction. An empty
    // replacement is a valid answer, unlike an empty search text.
    return ReplaceRequest{
        {text->text(), matchCase->isChecked(), whole->isChecked(), false}, with->text(), all->isChecked()};
}

std::optional<CharacterCase> StandardRichEditorDialogs::characterCase()
{
    Form form(parent_, QStringLiteral("Character Case"));
    auto* c = form.choice(QStringLiteral("Case:"),
                          {QStringLiteral("lower case"), QStringLiteral("UPPER CASE"), QStringLiteral("Title Case")},
                          0);
    if (!form.run())
        return std::nullopt;
    // The index is cast directly, so the labels must stay in the order of the CharacterCase
    // enumerators.
    return CharacterCase(c->currentIndex());
}

std::optional<PasteForm> StandardRichEditorDialogs::pasteSpecial(const QStringList& offered)
{
    Form form(parent_, QStringLiteral("Paste Special"));
    auto* c = form.choice(QStringLiteral("As:"), offered, 0);
    // The index is -1 when nothing was offered, which ends as no answer even after OK.
    if (!form.run() || c->currentIndex() < 0)
        return std::nullopt;
    const QString chosen = c->currentText();
    // Decides by label, not by index, since the caller chooses which forms are offered and in what
    // order. A label other than these two exact strings means Rich.
    return chosen == QStringLiteral("Plain text") ? PasteForm::Plain
           : chosen == QStringLiteral("HTML")     ? PasteForm::Html
                                                  : PasteForm::Rich;
}

// Shows one text row per property. With class and width=100 given, the rows are width and name; if
// name is left empty, the result holds the same two keys as before.
std::optional<RichProperties> StandardRichEditorDialogs::itemProperties(const QString& kind,
                                                                        const RichProperties& current)
{
    Form form(parent_, QStringLiteral("Object Properties"));
    form.layout->addRow(new QLabel(kind, &form.dialog));
    std::vector<std::pair<QString, QLineEdit*>> edits;
    // The class entry gets no row but survives, because the result starts as a copy of current.
    for (auto it = current.begin(); it != current.end(); ++it)
        if (it.key() != QStringLiteral("class"))
            edits.emplace_back(it.key(), form.text(it.key() + ':', it.value()));
    // Offers a name even when the item has none yet.
    if (!current.contains(QStringLiteral("name")))
        edits.emplace_back(QStringLiteral("name"), form.text(QStringLiteral("name:"), {}));
    if (!form.run())
        return std::nullopt;
    RichProperties out = current;
    for (const auto& [key, edit] : edits)
        if (!edit->text().isEmpty() || current.contains(key))
            out[key] = edit->text();
    return out;
}

void StandardRichEditorDialogs::message(const QString& text)
{
    // The title is that of the window holding the parent, or empty without a parent, which must
    // not be dereferenced.
    QMessageBox::information(parent_, parent_ ? parent_->window()->windowTitle() : QString(), text);
}

} // namespace pm
