/*
 * Reads rich text (RTF) into a QTextDocument in one forward pass over the bytes. A stack of groups
 * holds the character formatting and a destination, and the destination on top decides what a word
 * or character means. Body characters gather into runs, runs into paragraphs, and paragraphs
 * either go straight to the document or collect into cells, rows and finally a table. Fonts,
 * colours and lists are stored by number as they are met, so a table has to come before the body
 * words that refer to it. Work that needs a whole group, such as a picture or a field, is done
 * when that group closes.
 */
#include "platform/richtext/rtfreader.h"

#include "platform/codepage.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/rtfbuild.h"
#include "platform/symbolfont.h"

#include <QHash>
#include <QImage>
#include <QUrl>
#include <utility>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <map>
#include <vector>

namespace pm {

namespace {

using namespace rtf;

// What the characters and words of a group mean. A group starts with its parent's destination and
// keeps it until a destination word in the group changes it.
enum class Dest {
    Normal,
    Skip,
    FontTable,
    ColorTable,
    Pict,
    FieldInst,
    FieldResult,
    Pn,
    ListTable,
    List,
    ListLevel,
    ListOverrideTable,
    ListOverride,
    PropGroup, // one name or value inside a properties group
    Props,
    PmMark, // a {\*\pm...} word whose effect is applied when its group closes
    PmGif,  // a GIF's own bytes inside a picture, beside the PNG other readers see
};

// Who receives the name and value pairs of a properties group: the current row, the current cell,
// the next picture, or a control that is placed in the text at once.
enum class PropsKind { Table, Cell, Item, Control };

// Lives inside Group and is copied with it, so formatting set between braces ends at the closing
// brace.
struct CharState {
    QTextCharFormat fmt;
    // Set while a symbol font is selected; characters are then mapped to Unicode by textChar
    // instead of being shown in that font.
    bool symbol = false;
    bool hidden = false;
};

// One open brace. The formatting, destination and uc are inherited by inner groups, while the
// collected strings belong to the group that gathered them.
struct Group {
    Dest dest = Dest::Normal;
    CharState ch;
    int uc = 1;
    QString text;          // names and instructions collected by a destination
    QString fieldInst;     // of a \field group, from its \fldinst
    // Compared with textAdded_ when the field closes: equal counts mean the result added no text.
    // A value of -1 means no instruction has been read.
    qint64 fieldMark = -1; // the body text count when the instruction ended
    QStringList propTexts; // of a properties group
    PropsKind propsKind = PropsKind::Item;
    QByteArray markWord; // of a PmMark group
    int markParam = 0;
};

// The side that the next border words describe. RTF names the side first and its style, width and
// colour after it, so the choice has to be remembered between words.
enum class BorderTarget {
    None,
    ParaLeft,
    ParaTop,
    ParaRight,
    ParaBottom,
    CellLeft,
    CellTop,
    CellRight,
    CellBottom,
    Other
};

// Paragraph settings that stay in force from one \par to the next, until \pard resets them.
struct ParaState {
    QTextBlockFormat fmt;
    bool intbl = false;
    ListInfo list;
    // Kept beside the resolved list because \ls and \ilvl may come in either order, and each one
    // looks the list up again with both numbers.
    int lsId = 0;
    int ilvl = 0;
    bool ruler = false;
    // Stored raw, since the meaning of \sl depends on \slmult, which may follow it; blockFormat
    // combines the two.
    int sl = 0;
    int slmult = 0;
    // Left, top, right, bottom. blockFormat casts the index to Side, so the order here has to
    // match that type.
    CellBorder borders[4];
};

struct FontEntry {
    QString name;
    int charset = 0;
};

// Maps the number format code of a list level. A code without a case of its own becomes a bullet,
// so an unusual numbering still shows as a list.
ListKind kindFromNfc(int nfc)
{
    switch (nfc) {
    case 0: return ListKind::Decimal;
    case 1: return ListKind::UpperRoman;
    case 2: return ListKind::LowerRoman;
    case 3: return ListKind::UpperAlpha;
    case 4: return ListKind::LowerAlpha;
    case 255: return ListKind::None;
    default: return ListKind::Bullet;
    }
}

// Word's fixed highlight palette.
QColor highlightColor(int n)
{
    // Indexed directly by the \highlight number, as red, green, blue: \highlight7 gives 0xFFFF00,
    // yellow. Entry 0 is only a filler, because zero is turned away below.
    static const QRgb palette[17] = {0,        0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF,
                                     0xFF0000, 0xFFFF00, 0xFFFFFF, 0x000080, 0x008080, 0x008000,
                                     0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0};
    // An invalid colour tells the caller to clear the background, so \highlight0 ends
    // highlighting.
    if (n <= 0 || n > 16)
        return {};
    return QColor(palette[n]);
}

// Holds references to the bytes and the document, so both must outlive it. The position and all
// the collected state are members, which makes an instance good for one run.
class Reader {
public:
    Reader(const QByteArray& data, QTextDocument& doc, const RtfLimits& limits)
        : data_(data), doc_(doc), limits_(limits)
    {
        main_.cursor = QTextCursor(&doc_);
    }

    // Takes one token at a time until the outermost group closes or the bytes run out. A file that
    // is cut short still gives the content read up to there, with ok set.
    RtfReadResult run()
    {
        RtfReadResult result;
        result.ok = true;
        const qsizetype n = data_.size();
        while (pos_ < n && !done_) {
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                // Groups nested deeper than the limit are passed over whole, which keeps the stack
                // bounded. The opening brace is already consumed, as skipGroup expects.
                if (static_cast<int>(stack_.size()) >= limits_.maxDepth) {
                    skipGroup();
                    ++result.skippedGroups;
                    continue;
                }
                // A copy of the parent gives the new group its formatting, destination and uc. The
                // strings are cleared so that the parent's text is not handed over a second time
                // when this group closes.
                Group g = stack_.empty() ? Group{} : stack_.back();
                g.text.clear();
                g.fieldInst.clear();
                g.propTexts.clear();
                g.markWord.clear();
                // Groups inside a properties group are its strings, one group for each name or
                // value.
                if (g.dest == Dest::Props || g.dest == Dest::PropGroup)
                    g.dest = Dest::PropGroup;
                // Without this an inner group would inherit the mark destination and apply a mark
                // when it closes.
                if (g.dest == Dest::PmMark)
                    g.dest = Dest::Skip;
                stack_.push_back(std::move(g));
                ucSkip_ = 0;
                starPending_ = false;
                if (stack_.size() == 1)
                    started_ = true;
            } else if (c == '}') {
                ++pos_;
                popGroup();
                ucSkip_ = 0;
                // The document ends with its first outermost group; bytes after it are not read.
                if (started_ && stack_.empty())
                    done_ = true;
            } else if (c == '\\') {
                ++pos_;
                controlWord();
            } else if (c == '\r' || c == '\n') {
                // Bare line breaks only lay out the source. Paragraphs come from \par, or from a
                // backslash before the line break.
                ++pos_;
            } else {
                ++pos_;
                // Characters outside any group, such as a byte order mark before the first brace,
                // are not text.
                if (!stack_.empty())
                    textChar(decode1252(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
            }
        }
        // The last paragraph may lack its \par. It has to be finished before the table is flushed,
        // because it may still belong to an open cell.
        finishParagraph(false, true);
        flushTable();
        return result;
    }

private:
    Group& top() { return stack_.back(); }
    // With no group open this answers Skip, so inBody is false there and callers need no test of
    // their own.
    Dest dest() const { return stack_.empty() ? Dest::Skip : stack_.back().dest; }
    bool inBody() const { return dest() == Dest::Normal || dest() == Dest::FieldResult; }

    // Expects the position just after an opening brace and moves it past the matching closing one,
    // or to the end of the data if there is none.
    void skipGroup()
    {
        int depth = 1;
        const qsizetype n = data_.size();
        while (pos_ < n && depth > 0) {
            const char c = data_[pos_++];
            // The byte after a backslash is passed over, so \{ and \} do not change the depth.
            if (c == '\\')
                ++pos_;
            else if (c == '{')
                ++depth;
            else if (c == '}')
                --depth;
        }
    }

    // ---- tokens -------------------------------------------------------------------------

    void controlWord()
    {
        // Reads a word, its optional number and one delimiting space, then hands them to
        // handleWord. A backslash before a character that is not a letter is a control symbol
        // instead.
        const qsizetype n = data_.size();
        if (pos_ >= n)
            return;
        const char c = data_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        // Only 32 letters are kept. The loop after this one consumes the rest, so the number is
        // still found where it belongs.
        while (pos_ < n && std::isalpha(static_cast<unsigned char>(data_[pos_])) && word.size() < 32)
            word += data_[pos_++];
        while (pos_ < n && std::isalpha(static_cast<unsigned char>(data_[pos_])))
            ++pos_;
        bool hasParam = false;
        bool negative = false;
        qint64 value = 0;
        // A minus sign belongs to the word only when a digit follows; otherwise it stays behind
        // and is read as text.
        if (pos_ < n && data_[pos_] == '-' && pos_ + 1 < n &&
            std::isdigit(static_cast<unsigned char>(data_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < n && std::isdigit(static_cast<unsigned char>(data_[pos_]))) {
            // Ten digits cannot overflow 64 bits. Later digits are consumed but not counted:
            // 99999999999 gives 9999999999 here and 2147483647 after the clamp.
            if (digits < 10)
                value = value * 10 + (data_[pos_] - '0');
            ++digits;
            ++pos_;
            hasParam = true;
        }
        // The range is symmetric, so the cast to int fits and the result can be negated without
        // overflow.
        value = std::clamp<qint64>(negative ? -value : value, -2147483647LL, 2147483647LL);
        // One space ends the word and is not text; a second space would be.
        if (pos_ < n && data_[pos_] == ' ')
            ++pos_;
        if (stack_.empty())
            return;
        // The star counts for the very next word only, so it is cleared before that word is
        // handled.
        const bool star = starPending_;
        starPending_ = false;
        handleWord(word, hasParam, static_cast<int>(value), star);
    }

    void controlSymbol(char c)
    {
        if (stack_.empty())
            return;
        switch (c) {
        case '\'': {
            // Fewer than two characters are left for the hex pair, so reading ends here.
            if (pos_ + 2 > data_.size()) {
                pos_ = data_.size();
                return;
            }
            bool okHex = false;
            const int b = data_.mid(pos_, 2).toInt(&okHex, 16);
            pos_ += 2;
            if (okHex)
                textChar(decode1252(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
            return;
        }
        case '*': starPending_ = true; return;
        case '\\':
        case '{':
        case '}': textChar(QChar(c), static_cast<unsigned char>(c)); return;
        // The zero byte tells textChar that this character has no code of its own in the file.
        case '~': textChar(QChar(0x00A0), 0); return;
        case '-': textChar(QChar(0x00AD), 0); return;
        case '_': textChar(QChar(0x2011), 0); return;
        // A backslash right before a line break means the same as \par.
        case '\n':
        case '\r': handleWord("par", false, 0, false); return;
        case '\t': textChar(QChar('\t'), 0); return;
        default: return;
        }
    }

    // Sends one character where the current destination wants it. The byte is the code as it stood
    // in the file, or 0 when there was none; symbol fonts need it, because decoding with the code
    // page may have changed the value.
    void textChar(QChar ch, unsigned char byte)
    {
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        Group& g = top();
        // Control characters are no text in RTF (a tab is \tab): dropped from runs and font names
        // as the writer drops them, so that these read the same once written back. Our own
        // property groups keep theirs (a memo's line breaks).
        const bool tekst = g.dest == Dest::Normal || g.dest == Dest::FieldResult || g.dest == Dest::FontTable;
        if (tekst && ch.unicode() < 0x20 && ch != QChar('\t'))
            return;
        switch (g.dest) {
        case Dest::Normal:
        case Dest::FieldResult:
            if (g.ch.hidden)
                return;
            if (g.ch.symbol)
                ch = symbolToUnicode(byte != 0 ? static_cast<char16_t>(byte) : ch.unicode());
            addText(QString(ch));
            return;
        case Dest::FontTable:
            // A semicolon ends a font entry, which is stored under the number of the latest \f.
            // The text is cleared so that popGroup does not store the entry again.
            if (ch == ';') {
                if (fontNum_ >= 0 && fonts_.size() < 4096)
                    fonts_[fontNum_] = FontEntry{g.text.trimmed(), fontCharset_};
                g.text.clear();
            } else {
                g.text += ch;
            }
            return;
        case Dest::ColorTable:
            // A semicolon ends a colour. An entry without components is stored as invalid: in
            // ;\red255\green0\blue0; entry 0 is automatic and entry 1 is red. Empty entries must
            // be stored too, or the later numbers would shift.
            if (ch == ';') {
                if (colors_.size() < 4096)
                    colors_.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        case Dest::Pict:
        case Dest::PmGif: {
            // The GIF group sits inside the picture group, so each has its own bytes and pending
            // digit and neither disturbs the other.
            const bool gif = top().dest == Dest::PmGif;
            QByteArray& bytes = gif ? gifBytes_ : pictBytes_;
            int& half = gif ? gifHalfByte_ : halfByte_;
            const char16_t u = ch.unicode();
            const int v = u >= '0' && u <= '9'   ? u - '0'
                          : u >= 'a' && u <= 'f' ? u - 'a' + 10
                          : u >= 'A' && u <= 'F' ? u - 'A' + 10
                                                 : -1;
            // Characters that are not hex digits are passed over, and nothing is added once the
            // size limit is reached.
            if (v < 0 || bytes.size() >= limits_.maxBytes)
                return;
            // Two digits make a byte, the high one first: 4 waits in half, then 7 completes 4 * 16
            // + 7 = 71.
            if (half < 0) {
                half = v;
            } else {
                bytes += static_cast<char>(half * 16 + v);
                half = -1;
            }
            return;
        }
        case Dest::FieldInst:
        case Dest::PropGroup:
            // Longer strings are cut at this length rather than refused.
            if (g.text.size() < 1000000)
                g.text += ch;
            return;
        default: return;
        }
    }

    // Appends body text in the current format; a group must be open. The count also lets popGroup
    // see whether a field's result held any text.
    void addText(const QString& s)
    {
        textAdded_ += s.size();
        const QTextCharFormat& f = top().ch.fmt;
        // Equal formats share a run. An object run is left alone, because its single character
        // stands for a picture or control.
        if (!runs_.empty() && !runs_.back().object && runs_.back().fmt == f)
            runs_.back().text += s;
        else
            runs_.push_back(Run{s, f, false});
    }

    // Entry 0 of the colour table is usually the automatic colour (invalid here).
    QColor color(int index) const
    {
        // A number outside the table is treated like the automatic colour, so a bad reference
        // falls back to the default.
        if (index < 0 || index >= static_cast<int>(colors_.size()))
            return {};
        return colors_[index];
    }

    // A word without a number counts as zero, and the clamp keeps margins and indents within a
    // fixed range on both sides.
    static int twipsParam(bool has, int v) { return has ? std::clamp(v, -kMaxTwips, kMaxTwips) : 0; }

    // Puts the group back to the default font at 12 points; this also ends hidden text and symbol
    // mapping.
    void resetChar(CharState& ch)
    {
        ch = CharState{};
        auto it = fonts_.find(deff_);
        // Looked up at each reset rather than when \deff is read, since \deff usually precedes the
        // font table. A symbol font is not taken as the default.
        if (it != fonts_.end() && !isSymbolFont(it->second))
            ch.fmt.setFontFamilies({it->second.name});
        ch.fmt.setFontPointSize(12);
    }

    // Either sign is enough, so a Symbol font whose charset is missing is still recognised.
    static bool isSymbolFont(const FontEntry& f)
    {
        return f.charset == 2 || f.name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
    }

    // Points into the paragraph or the cell being defined. It is null when no side is chosen or a
    // row border is, and border words are then ignored.
    CellBorder* borderTarget()
    {
        switch (borderTarget_) {
        case BorderTarget::ParaLeft: return &para_.borders[0];
        case BorderTarget::ParaTop: return &para_.borders[1];
        case BorderTarget::ParaRight: return &para_.borders[2];
        case BorderTarget::ParaBottom: return &para_.borders[3];
        case BorderTarget::CellLeft: return &cellDef_.borders[0];
        case BorderTarget::CellTop: return &cellDef_.borders[1];
        case BorderTarget::CellRight: return &cellDef_.borders[2];
        case BorderTarget::CellBottom: return &cellDef_.borders[3];
        default: return nullptr;
        }
    }

    void borderStyle(QTextFrameFormat::BorderStyle s)
    {
        // A style of none marks the side as unset, which cancels a border given earlier for the
        // same side.
        if (CellBorder* b = borderTarget()) {
            b->set = s != QTextFrameFormat::BorderStyle_None;
            b->style = s;
        }
    }

    // Gives the group its destination if the word names one. True means the word is dealt with;
    // false lets handleWord go on to read it as an ordinary word.
    bool startDestination(const QByteArray& w, bool star, bool hasParam, int v)
    {
        Group& g = top();
        // Groups whose text must not reach the body. Some repeat what is read elsewhere: listtext
        // and pntext hold the number already written out, and nonshppict holds a second copy of a
        // picture.
        static const char* const skipped[] = {"stylesheet",
                                              "info",
                                              "header",
                                              "headerl",
                                              "headerr",
                                              "headerf",
                                              "footer",
                                              "footerl",
                                              "footerr",
                                              "footerf",
                                              "footnote",
                                              "annotation",
                                              "pntext",
                                              "listtext",
                                              "pntxta",
                                              "pntxtb",
                                              "nonshppict",
                                              "xe",
                                              "tc",
                                              "txe",
                                              "rxe",
                                              "author",
                                              "operator",
                                              "title",
                                              "subject",
                                              "doccomm",
                                              "leveltext",
                                              "levelnumbers",
                                              "objdata",
                                              "themedata",
                                              "colorschememapping",
                                              "datastore",
                                              "latentstyles",
                                              "bkmkstart",
                                              "bkmkend",
                                              "fldtype",
                                              "generator",
                                              "rsidtbl",
                                              "revtbl",
                                              "filetbl",
                                              "listpicture",
                                              "pgdsctbl",
                                              "template",
                                              "userprops",
                                              "docvar",
                                              "ftnsep",
                                              "ftnsepc",
                                              "aftnsep",
                                              "aftnsepc"};
        for (const char* s : skipped)
            if (w == s) {
                g.dest = Dest::Skip;
                return true;
            }
        if (w == "fonttbl") {
            g.dest = Dest::FontTable;
        } else if (w == "colortbl") {
            g.dest = Dest::ColorTable;
            // A later colour table replaces the earlier one instead of adding to it, so numbers
            // count from its own first entry.
            colors_.clear();
        } else if (w == "pict") {
            // A picture counts only where body text would. The buffers and sizes are shared by all
            // pictures, so they go back to their defaults before the new data arrives.
            g.dest = inBodyParent() ? Dest::Pict : Dest::Skip;
            pictBytes_.clear();
            halfByte_ = -1;
            pictKind_.clear();
            gifBytes_.clear();
            gifHalfByte_ = -1;
            picWGoal_ = picHGoal_ = 0;
            scaleX_ = scaleY_ = 100;
        } else if (w == "fldinst") {
            g.dest = Dest::FieldInst;
        } else if (w == "fldrslt") {
            g.dest = Dest::FieldResult;
            // The instruction was left on the enclosing field group when its own group closed, so
            // it has to come before the result.
            const QString href = stack_.size() >= 2 ? hyperlinkTarget(stack_[stack_.size() - 2].fieldInst) : QString();
            if (!href.isEmpty()) {
                // The link is set on this group's own format, so it covers the result text and
                // ends at the brace.
                g.ch.fmt.setAnchor(true);
                g.ch.fmt.setAnchorHref(href);
            }
        } else if (w == "pn") {
            g.dest = Dest::Pn;
            // Starts as a decimal list at level 1, counting from 1. The words that follow change
            // the paragraph's list directly, so it outlasts this group.
            para_.list = ListInfo{ListKind::Decimal, 1, 1};
        } else if (w == "listtable") {
            g.dest = Dest::ListTable;
        } else if (w == "list" && g.dest == Dest::ListTable) {
            g.dest = Dest::List;
            // Levels and the list's number are collected in members and stored when the group
            // closes, because the number may come after the levels.
            curList_.clear();
            curListId_ = 0;
        } else if (w == "listlevel" && g.dest == Dest::List) {
            g.dest = Dest::ListLevel;
            // A level that gives no number format stays a bullet.
            curLevel_ = ListInfo{ListKind::Bullet, 1, 1};
            levelNfcSeen_ = false;
        } else if (w == "listoverridetable") {
            g.dest = Dest::ListOverrideTable;
        } else if (w == "listoverride" && g.dest == Dest::ListOverrideTable) {
            g.dest = Dest::ListOverride;
            ovListId_ = ovLs_ = 0;
        } else if (w == "pmtableprops" || w == "pmcellprops" || w == "pmitemprops" || w == "pmcontrol") {
            g.dest = Dest::Props;
            g.propsKind = w == "pmtableprops"  ? PropsKind::Table
                          : w == "pmcellprops" ? PropsKind::Cell
                          : w == "pmitemprops" ? PropsKind::Item
                                               : PropsKind::Control;
        } else if (w == "pmhr" || w == "pmol" || w == "pmts" || w == "pmps" || w == "pmnogrid" || w == "pmlistlevel" ||
                   w == "pmbackground") {
            // The effect waits for the closing brace, because it belongs to the enclosing group or
            // paragraph and not to this one.
            g.dest = Dest::PmMark;
            g.markWord = w;
            g.markParam = hasParam ? v : 0;
        } else if (w == "pmgif") {
            // GIF data is used only directly inside a picture group; anywhere else its digits are
            // skipped.
            g.dest = stack_.size() >= 2 && stack_[stack_.size() - 2].dest == Dest::Pict ? Dest::PmGif : Dest::Skip;
        } else if (w == "shppict" || w == "field" || w == "result") {
            // containers whose content is read as usual
        } else {
            // The star marks a destination that a reader may ignore. An unknown word with a star
            // drops its group, and one without it leaves the group as it was.
            if (star)
                g.dest = Dest::Skip;
            return star;
        }
        return true;
    }

    bool inBodyParent() const
    {
        // Looks one level up, since the group on top is the one being turned into a picture.
        return stack_.size() >= 2 &&
               (stack_[stack_.size() - 2].dest == Dest::Normal || stack_[stack_.size() - 2].dest == Dest::FieldResult);
    }

    // The character of a SYMBOL field instruction ("SYMBOL 172 \\f \"Symbol\" \\s 10"), in the
    // Symbol font unless another font is named; empty for any other field.
    static QString symbolFieldText(const QString& instruction)
    {
        const QStringList t = instruction.simplified().split(' ');
        if (t.size() < 2 || t[0].compare(QLatin1String("SYMBOL"), Qt::CaseInsensitive) != 0)
            return {};
        bool ok = false;
        // The code may be decimal or, with 0x in front, hexadecimal; 0xAC and 172 are the same
        // character.
        const int code = t[1].startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t[1].mid(2).toInt(&ok, 16)
                                                                                   : t[1].toInt(&ok);
        // Control codes and values beyond one UTF-16 unit give no text.
        if (!ok || code < 32 || code > 0xFFFF)
            return {};
        bool symbol = true;
        // Stops one short of the end, so the token after \f exists. A font name with spaces has
        // been split, so only its first word is compared.
        for (qsizetype i = 2; i + 1 < t.size(); ++i)
            if (t[i] == QLatin1String("\\f")) {
                QString font = t[i + 1];
                font.remove('"');
                symbol = font.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
            }
        // A value above 255 cannot be a font byte, so it is taken as Unicode whatever the font.
        if (code > 255)
            return QString(QChar(static_cast<char16_t>(code)));
        if (symbol)
            return QString(QChar(symbolToUnicode(static_cast<char16_t>(code))));
        return QString(decode1252(static_cast<unsigned char>(code)));
    }

    // Finds the address in a HYPERLINK instruction, or returns an empty string for other fields.
    // The first part that is not a switch is the target; \l makes it a place in this document, so
    // HYPERLINK \l "intro" gives #intro.
    static QString hyperlinkTarget(const QString& instruction)
    {
        QString s = instruction.trimmed();
        if (!s.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
            return {};
        s = s.mid(9).trimmed();
        bool local = false;
        QString target;
        // Each branch removes at least one character, so the loop ends on malformed instructions
        // as well.
        while (!s.isEmpty()) {
            if (s.startsWith(QLatin1String("\\l"))) {
                local = true;
                s = s.mid(2).trimmed();
                continue;
            }
            // In \o "Tip" the quoted text goes with its switch; otherwise the tip could be taken
            // for the address.
            if (s.startsWith('\\')) { // another switch and its argument
                const qsizetype sp = s.indexOf(' ');
                s = sp < 0 ? QString() : s.mid(sp + 1).trimmed();
                if (s.startsWith('"')) {
                    const qsizetype q = s.indexOf('"', 1);
                    s = q < 0 ? QString() : s.mid(q + 1).trimmed();
                }
                continue;
            }
            QString token;
            if (s.startsWith('"')) {
                const qsizetype q = s.indexOf('"', 1);
                // Without a closing quote the rest of the instruction is the token.
                token = q < 0 ? s.mid(1) : s.mid(1, q - 1);
                s = q < 0 ? QString() : s.mid(q + 1).trimmed();
            } else {
                const qsizetype sp = s.indexOf(' ');
                token = sp < 0 ? s : s.left(sp);
                s = sp < 0 ? QString() : s.mid(sp + 1).trimmed();
            }
            if (target.isEmpty())
                target = token;
        }
        if (target.isEmpty())
            return {};
        // A quote within an address would end the quoted part, so it is written as %22 and turned
        // back here.
        target.replace(QLatin1String("%22"), QLatin1String("\""));
        return local ? QLatin1Char('#') + target : target;
    }

    // The order of tests matters: binary data is consumed in any group, then skipped groups ignore
    // everything else, then Unicode words work in any destination, and only then can a word start
    // a destination or act within the current one.
    void handleWord(const QByteArray& w, bool hasParam, int v, bool star)
    {
        Group& g = top();
        // Binary data is passed over even where it is not wanted: it may hold braces.
        if (w == "bin") {
            // The length is held between zero and the bytes that remain, so a wrong number cannot
            // move the position outside the data.
            const qsizetype len = std::clamp<qsizetype>(hasParam ? v : 0, 0, data_.size() - pos_);
            // A block that would pass the size limit is left out whole, but the position still
            // moves past it.
            if (g.dest == Dest::Pict && pictBytes_.size() + len <= limits_.maxBytes)
                pictBytes_ += data_.mid(pos_, len);
            pos_ += len;
            return;
        }
        if (g.dest == Dest::Skip)
            return;
        if (w == "uc") {
            // Belongs to the group, so the earlier count returns at the closing brace.
            g.uc = std::clamp(hasParam ? v : 1, 0, 10);
            return;
        }
        if (w == "u") {
            // The number is signed 16-bit, so larger codes are written as negatives: -3913 + 65536
            // = 61623, which is 0xF0B7.
            const int code = v < 0 ? v + 65536 : v;
            if (code >= 0 && code <= 0xFFFF && (code >= 0x20 || code == '\t' || !inBody()))
                textChar(QChar(static_cast<char16_t>(code)), 0);
            // Set after the character is delivered; set earlier, it would make textChar drop that
            // very character.
            ucSkip_ = g.uc;
            return;
        }
        if (startDestination(w, star, hasParam, v))
            return;
        switch (g.dest) {
        case Dest::FontTable:
            // The charset is reset with each font number, so one font's symbol charset does not
            // pass to the next.
            if (w == "f")
                fontNum_ = v, fontCharset_ = 0;
            else if (w == "fcharset")
                fontCharset_ = v;
            return;
        case Dest::ColorTable:
            if (w == "red")
                red_ = std::clamp(v, 0, 255), colorSet_ = true;
            else if (w == "green")
                green_ = std::clamp(v, 0, 255), colorSet_ = true;
            else if (w == "blue")
                blue_ = std::clamp(v, 0, 255), colorSet_ = true;
            return;
        case Dest::Pict:
            // Only remembered here. finishPicture decides by this word how the bytes are read, and
            // several of these kinds give no image.
            if (w == "pngblip" || w == "jpegblip" || w == "dibitmap" || w == "wmetafile" || w == "emfblip" ||
                w == "macpict" || w == "wbitmap")
                pictKind_ = w;
            else if (w == "picwgoal")
                picWGoal_ = std::clamp(v, 0, kMaxTwips);
            else if (w == "pichgoal")
                picHGoal_ = std::clamp(v, 0, kMaxTwips);
            else if (w == "picscalex")
                scaleX_ = std::clamp(v, 1, 1000);
            else if (w == "picscaley")
                scaleY_ = std::clamp(v, 1, 1000);
            return;
        case Dest::Pn:
            // Acts on the paragraph itself, so the choice is still there after the group closes.
            if (w == "pnlvlblt")
                para_.list.kind = ListKind::Bullet;
            else if (w == "pnlvlcont")
                para_.list.kind = ListKind::None;
            else if (w == "pndec")
                para_.list.kind = ListKind::Decimal;
            else if (w == "pnlcltr")
                para_.list.kind = ListKind::LowerAlpha;
            else if (w == "pnucltr")
                para_.list.kind = ListKind::UpperAlpha;
            else if (w == "pnlcrm")
                para_.list.kind = ListKind::LowerRoman;
            else if (w == "pnucrm")
                para_.list.kind = ListKind::UpperRoman;
            else if (w == "pnstart")
                para_.list.start = std::clamp(v, 1, 32767);
            else if (w == "pnlvl")
                para_.list.level = std::clamp(v, 1, 9);
            return;
        case Dest::List:
            if (w == "listid")
                curListId_ = v;
            return;
        case Dest::ListLevel:
            // The first format word of a level wins, and later ones are ignored.
            if (w == "levelnfc" && !levelNfcSeen_) {
                curLevel_.kind = kindFromNfc(v);
                levelNfcSeen_ = true;
            } else if (w == "levelstartat") {
                curLevel_.start = std::clamp(v, 1, 32767);
            }
            return;
        case Dest::ListOverride:
            if (w == "listid")
                ovListId_ = v;
            else if (w == "ls")
                ovLs_ = v;
            return;
        case Dest::Normal:
        case Dest::FieldResult: bodyWord(w, hasParam, v); return;
        default: return;
        }
    }

    // Carries out one word of body text. Character words change the group on top, paragraph words
    // change para_, and table words build rowDef_ and cellDef_. A word without a branch has no
    // effect.
    void bodyWord(const QByteArray& w, bool has, int v)
    {
        CharState& ch = top().ch;
        QTextCharFormat& f = ch.fmt;
        // Toggle words are on without a number or with a nonzero one, and off with 0: \b starts
        // bold and \b0 ends it.
        const bool on = !has || v != 0;
        // characters
        if (w == "par" || w == "sect") {
            finishParagraph(false, false);
        } else if (w == "cell" || w == "nestcell") {
            // Cells of a nested table are flattened: each ends as a paragraph, which joins the
            // outer cell while \intbl is in force.
            if (w == "nestcell") {
                finishParagraph(false, false);
                return;
            }
            // Text before \cell belongs to the table even without \intbl. An empty paragraph is
            // kept here, so an empty cell still holds its place in the row.
            finishParagraph(true, false);
            rowCells_.push_back(std::move(cellParas_));
            cellParas_.clear();
        } else if (w == "row") {
            // Text left after the last \cell becomes one more cell. Passing true for the end keeps
            // an empty extra paragraph from being made.
            if (!cellParas_.empty() || !runs_.empty()) {
                finishParagraph(true, true);
                if (!cellParas_.empty())
                    rowCells_.push_back(std::move(cellParas_));
                cellParas_.clear();
            }
            if (!rowCells_.empty()) {
                // The definition is copied, because a following row may come without its own
                // \trowd and use the same one again.
                rows_.push_back(Row{rowDef_, std::move(rowCells_)});
                // These two belong to a single row, and \trowd does not clear them, so they are
                // dropped here.
                rowDef_.props.clear();
                rowDef_.gridHidden = false;
            }
            rowCells_.clear();
        } else if (w == "line") {
            // A line separator breaks the line inside a block, where a newline would not keep the
            // paragraph whole.
            addText(QString(QChar(0x2028)));
        } else if (w == "tab") {
            addText(QStringLiteral("\t"));
        } else if (w == "page") {
            // The flag is set after the paragraph is finished. blockFormat uses it up, so the
            // other order would put the break before the text that precedes \page.
            if (!runs_.empty())
                finishParagraph(false, false);
            pageBreak_ = true;
        } else if (w == "emdash") {
            addText(QString(QChar(0x2014)));
        } else if (w == "endash") {
            addText(QString(QChar(0x2013)));
        } else if (w == "bullet") {
            addText(QString(QChar(0x2022)));
        } else if (w == "lquote") {
            addText(QString(QChar(0x2018)));
        } else if (w == "rquote") {
            addText(QString(QChar(0x2019)));
        } else if (w == "ldblquote") {
            addText(QString(QChar(0x201C)));
        } else if (w == "rdblquote") {
            addText(QString(QChar(0x201D)));
        } else if (w == "emspace" || w == "enspace" || w == "qmspace") {
            addText(QStringLiteral(" "));
        } else if (w == "deff") {
            deff_ = v;
        }
        // character formatting
        else if (w == "plain") {
            resetChar(ch);
        } else if (w == "f") {
            auto it = fonts_.find(v);
            // Worked out again at each \f, so choosing a normal font ends symbol mapping. A symbol
            // font's name is not stored, because its characters become Unicode and are shown in
            // the font already set.
            ch.symbol = it != fonts_.end() && isSymbolFont(it->second);
            if (it != fonts_.end() && !ch.symbol && !it->second.name.isEmpty())
                f.setFontFamilies({it->second.name});
        } else if (w == "fs") {
            // The size is in half points: \fs24 is 12 points, and that is also the default.
            f.setFontPointSize(std::clamp(has ? v : 24, 2, 3276) / 2.0);
        } else if (w == "b") {
            f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        } else if (w == "i") {
            f.setFontItalic(on);
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" ||
                   w == "ulwave") {
            f.setFontUnderline(on);
        } else if (w == "ulnone") {
            f.setFontUnderline(false);
        } else if (w == "strike" || w == "striked") {
            f.setFontStrikeOut(on);
        } else if (w == "caps") {
            f.setFontCapitalization(on ? QFont::AllUppercase : QFont::MixedCase);
        } else if (w == "sub") {
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        } else if (w == "super") {
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        } else if (w == "up" || w == "dn") {
            const bool shifted = !has || v != 0;
            f.setVerticalAlignment(!shifted    ? QTextCharFormat::AlignNormal
                                   : w == "up" ? QTextCharFormat::AlignSuperScript
                                               : QTextCharFormat::AlignSubScript);
        } else if (w == "nosupersub") {
            f.setVerticalAlignment(QTextCharFormat::AlignNormal);
        } else if (w == "cf") {
            const QColor c = color(v);
            // The automatic colour is invalid, so the setting is removed and the document's
            // default shows.
            if (c.isValid())
                f.setForeground(c);
            else
                f.clearForeground();
        } else if (w == "cb" || w == "chcbpat") {
            const QColor c = color(v);
            if (c.isValid())
                f.setBackground(c);
            else
                f.clearBackground();
        } else if (w == "highlight") {
            const QColor c = highlightColor(v);
            if (c.isValid())
                f.setBackground(c);
            else
                f.clearBackground();
        } else if (w == "v") {
            ch.hidden = on;
        }
        // paragraphs
        else if (w == "pard") {
            // Drops margins, list, borders and table membership together. The border target goes
            // too, so a stray border word cannot reach the fresh paragraph.
            para_ = ParaState{};
            borderTarget_ = BorderTarget::None;
        } else if (w == "ql") {
            para_.fmt.setAlignment(Qt::AlignLeft);
        } else if (w == "qc") {
            para_.fmt.setAlignment(Qt::AlignHCenter);
        } else if (w == "qr") {
            para_.fmt.setAlignment(Qt::AlignRight);
        } else if (w == "qj") {
            para_.fmt.setAlignment(Qt::AlignJustify);
        } else if (w == "li") {
            para_.fmt.setLeftMargin(twipsParam(has, v) / twipsPerPixel);
        } else if (w == "ri") {
            para_.fmt.setRightMargin(twipsParam(has, v) / twipsPerPixel);
        } else if (w == "fi") {
            para_.fmt.setTextIndent(twipsParam(has, v) / twipsPerPixel);
        } else if (w == "sb") {
            para_.fmt.setTopMargin(std::max(0, twipsParam(has, v)) / twipsPerPixel);
        } else if (w == "sa") {
            para_.fmt.setBottomMargin(std::max(0, twipsParam(has, v)) / twipsPerPixel);
        } else if (w == "sl") {
            // The sign is kept: blockFormat reads a negative value as an exact height.
            para_.sl = twipsParam(has, v);
        } else if (w == "slmult") {
            para_.slmult = v;
        } else if (w == "pagebb") {
            para_.fmt.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        } else if (w == "cbpat") {
            const QColor c = color(v);
            if (c.isValid())
                para_.fmt.setBackground(c);
        } else if (w == "intbl") {
            para_.intbl = true;
        } else if (w == "itap") {
            // Level 0 is outside any table, and a deeper level counts the same as the first.
            para_.intbl = v > 0;
        } else if (w == "ls") {
            para_.lsId = v;
            applyListOverride();
        } else if (w == "ilvl") {
            para_.ilvl = std::clamp(v, 0, 8);
            applyListOverride();
        } else if (w == "brdrl") {
            borderTarget_ = BorderTarget::ParaLeft;
        } else if (w == "brdrt") {
            borderTarget_ = BorderTarget::ParaTop;
        } else if (w == "brdrr") {
            borderTarget_ = BorderTarget::ParaRight;
        } else if (w == "brdrb") {
            borderTarget_ = BorderTarget::ParaBottom;
        } else if (w == "box") {
            borderTarget_ = BorderTarget::ParaLeft;
        } else if (w == "brdrs" || w == "brdrth" || w == "brdrsh" || w == "brdrhair" || w == "brdrtriple" ||
                   w == "brdrthtnsg" || w == "brdrinset" || w == "brdroutset") {
            borderStyle(QTextFrameFormat::BorderStyle_Solid);
        } else if (w == "brdrdb") {
            borderStyle(QTextFrameFormat::BorderStyle_Double);
        } else if (w == "brdrdot") {
            borderStyle(QTextFrameFormat::BorderStyle_Dotted);
        } else if (w == "brdrdash" || w == "brdrdashsm" || w == "brdrdashd" || w == "brdrdashdd") {
            borderStyle(QTextFrameFormat::BorderStyle_Dashed);
        } else if (w == "brdrnone" || w == "brdrnil" || w == "brdrtbl") {
            borderStyle(QTextFrameFormat::BorderStyle_None);
        } else if (w == "brdrw") {
            if (CellBorder* b = borderTarget())
                b->width = std::clamp(has ? v : 15, 1, 1000);
        } else if (w == "brdrcf") {
            // Kept as a colour number and looked up when the border is used.
            if (CellBorder* b = borderTarget())
                b->color = v;
        }
        // tables
        else if (w == "trowd") {
            // Properties and the hidden grid may be given before \trowd, so they survive the
            // reset; \row clears them once the row is stored.
            const RichProperties keep = rowDef_.props;
            const bool grid = rowDef_.gridHidden;
            rowDef_ = RowDef{};
            rowDef_.props = keep;
            rowDef_.gridHidden = grid;
            cellDef_ = CellDef{};
            borderTarget_ = BorderTarget::None;
        } else if (w == "trgaph") {
            rowDef_.gap = std::clamp(v, 0, 1440);
        } else if (w == "trleft") {
            rowDef_.left = std::clamp(v, 0, kMaxTwips);
        } else if (w == "trqc") {
            rowDef_.align = Qt::AlignHCenter;
        } else if (w == "trqr") {
            rowDef_.align = Qt::AlignRight;
        } else if (w == "trql") {
            rowDef_.align = Qt::AlignLeft;
        } else if (w == "trwWidth") {
            rowDef_.width = std::clamp(v, 0, kMaxTwips);
        } else if (w == "trftsWidth") {
            rowDef_.widthUnit = v;
        } else if (w == "trbrdrl" || w == "trbrdrt" || w == "trbrdrr" || w == "trbrdrb" || w == "trbrdrh" ||
                   w == "trbrdrv") {
            // Row borders are not used. Moving the target away keeps their style and width from
            // changing a cell or paragraph border.
            borderTarget_ = BorderTarget::Other;
        } else if (w == "clbrdrl") {
            borderTarget_ = BorderTarget::CellLeft;
        } else if (w == "clbrdrt") {
            borderTarget_ = BorderTarget::CellTop;
        } else if (w == "clbrdrr") {
            borderTarget_ = BorderTarget::CellRight;
        } else if (w == "clbrdrb") {
            borderTarget_ = BorderTarget::CellBottom;
        } else if (w == "clmgf") {
            cellDef_.hmergeFirst = true;
        } else if (w == "clmrg") {
            cellDef_.hmerge = true;
        } else if (w == "clvmgf") {
            cellDef_.vmergeFirst = true;
        } else if (w == "clvmrg") {
            cellDef_.vmerge = true;
        } else if (w == "clcbpat") {
            cellDef_.background = v;
        } else if (w == "clvertalt") {
            cellDef_.valign = QTextCharFormat::AlignTop;
        } else if (w == "clvertalc") {
            cellDef_.valign = QTextCharFormat::AlignMiddle;
        } else if (w == "clvertalb") {
            cellDef_.valign = QTextCharFormat::AlignBottom;
        } else if (w == "clwWidth") {
            cellDef_.prefWidth = std::clamp(v, 0, kMaxTwips);
        } else if (w == "clftsWidth") {
            cellDef_.prefUnit = v;
        } else if (w == "cellx") {
            // Ends the definition of one cell: the merge, border and shading words before it
            // describe that cell, and the number is its right edge.
            cellDef_.right = std::clamp(v, -kMaxTwips, kMaxCellRight);
            // Cells beyond the column limit are left out, but the definition is still reset, so
            // nothing carries over to the next one.
            if (static_cast<int>(rowDef_.cells.size()) < limits_.maxColumns)
                rowDef_.cells.push_back(cellDef_);
            cellDef_ = CellDef{};
            borderTarget_ = BorderTarget::None;
        }
    }

    // Resolves the paragraph's list in two steps, from the \ls number to a list id and from there
    // to the list's levels. It runs again whenever either number changes.
    void applyListOverride()
    {
        auto ov = overrides_.find(para_.lsId);
        if (ov == overrides_.end()) {
            // An unknown positive number still gives a bullet, so the paragraph stays a list item;
            // zero means no list.
            para_.list = ListInfo{para_.lsId > 0 ? ListKind::Bullet : ListKind::None, para_.ilvl + 1, 1};
            return;
        }
        auto l = lists_.find(ov->second);
        if (l == lists_.end() || l->second.empty()) {
            para_.list = ListInfo{ListKind::Bullet, para_.ilvl + 1, 1};
            return;
        }
        // The list is not empty here, so the subtraction cannot wrap. A level deeper than those
        // defined uses the last one: with one level defined, \ilvl3 takes entry 0.
        const size_t i = std::min<size_t>(para_.ilvl, l->second.size() - 1);
        para_.list = l->second[i];
        // Stored levels do not know their own depth, so it is filled in from \ilvl, which counts
        // from 0.
        para_.list.level = para_.ilvl + 1;
    }

    void popGroup()
    {
        if (stack_.empty())
            return;
        // Taken off the stack first, so that inBody, addText and top refer to the enclosing group
        // while this one is finished.
        Group g = std::move(stack_.back());
        stack_.pop_back();
        Group* parent = stack_.empty() ? nullptr : &stack_.back();
        // A SYMBOL field whose result is empty or missing shows the character of its code.
        if (parent && g.fieldMark >= 0 && g.fieldMark == textAdded_ && inBody()) {
            const QString ch = symbolFieldText(g.fieldInst);
            if (!ch.isEmpty())
                addText(ch);
        }
        switch (g.dest) {
        case Dest::FontTable:
            // Catches a font entry that ends with its group instead of a semicolon; a stored entry
            // has left the text empty.
            if (!g.text.trimmed().isEmpty() && fontNum_ >= 0 && fonts_.size() < 4096)
                fonts_[fontNum_] = FontEntry{g.text.trimmed(), fontCharset_};
            break;
        case Dest::Pict:
            if (parent && (parent->dest == Dest::Normal || parent->dest == Dest::FieldResult))
                finishPicture(*parent);
            break;
        case Dest::FieldInst:
            // An instruction may be split by formatting into inner groups, whose pieces are joined
            // here in order.
            if (parent && parent->dest == Dest::FieldInst)
                parent->text += g.text;
            else if (parent) {
                // From this point, any text added counts as the field's result.
                parent->fieldInst = g.text;
                parent->fieldMark = textAdded_;
            }
            break;
        case Dest::PropGroup:
            // Strings directly inside the properties group are listed in order as names and
            // values. A deeper group only adds to the string around it.
            if (parent && parent->dest == Dest::Props)
                parent->propTexts.push_back(g.text);
            else if (parent && parent->dest == Dest::PropGroup)
                parent->text += g.text;
            break;
        case Dest::Props: finishProps(g); break;
        case Dest::PmMark:
            if (parent)
                finishMark(g, *parent);
            break;
        case Dest::ListLevel:
            if (curList_.size() < 9)
                curList_.push_back(curLevel_);
            break;
        case Dest::List:
            // Stored at the close, when both the number and the levels are known. A list number
            // used twice keeps the later list, as long as the table is not full.
            if (lists_.size() < 4096)
                lists_[curListId_] = curList_;
            break;
        case Dest::ListOverride:
            if (overrides_.size() < 4096)
                overrides_[ovLs_] = ovListId_;
            break;
        default: break;
        }
    }

    // Pairs up the strings and leaves the result where the next row, cell or picture will pick it
    // up. A control has nothing to wait for, so it becomes a run at once.
    void finishProps(const Group& g)
    {
        RichProperties props;
        // A last name without a value is ignored.
        for (qsizetype i = 0; i + 1 < g.propTexts.size(); i += 2)
            props.insert(g.propTexts[i], g.propTexts[i + 1]);
        switch (g.propsKind) {
        case PropsKind::Table: rowDef_.props = props; break;
        case PropsKind::Cell: cellDef_.props = props; break;
        case PropsKind::Item: itemProps_ = props; break;
        case PropsKind::Control: {
            if (stack_.empty() || !inBody())
                break;
            QTextCharFormat f;
            f.setObjectType(controlObjectType);
            props.remove(QString());
            setNamedProperties(f, props);
            // The object flag keeps addText from adding later characters to the control's run.
            runs_.push_back(Run{QString(QChar::ObjectReplacementCharacter), f, true});
            break;
        }
        }
    }

    // Applies a mark to the group or paragraph around it. Overline and text style are set on the
    // parent's format, so they cover the text that follows the mark in that group.
    void finishMark(const Group& g, Group& parent)
    {
        // The list level set here is lost if \ls or \ilvl comes later, since both work the list
        // out again.
        if (g.markWord == "pmhr")
            para_.ruler = true;
        else if (g.markWord == "pmol")
            parent.ch.fmt.setFontOverline(true);
        else if (g.markWord == "pmts")
            parent.ch.fmt.setProperty(richprop::TextStyle, std::max(0, g.markParam));
        else if (g.markWord == "pmps")
            para_.fmt.setProperty(richprop::ParaStyle, std::max(0, g.markParam));
        else if (g.markWord == "pmnogrid")
            rowDef_.gridHidden = true;
        else if (g.markWord == "pmlistlevel")
            para_.list.level = std::clamp(g.markParam, 1, 9);
        else if (g.markWord == "pmbackground") {
            // The frame format is a copy, so it has to be set back. The low 24 bits are the
            // colour, as in 16711680, which is 0xFF0000, red.
            QTextFrameFormat root = doc_.rootFrame()->frameFormat();
            root.setBackground(QColor::fromRgb(QRgb(g.markParam) & 0xFFFFFF));
            doc_.rootFrame()->setFrameFormat(root);
        }
    }

    void finishPicture(Group&)
    {
        QByteArray encoded;
        // PNG and JPEG data are complete files and pass unchanged. Kinds not named here leave
        // nothing to show, unless a GIF came along.
        if (pictKind_ == "pngblip" || pictKind_ == "jpegblip")
            encoded = pictBytes_;
        else if (pictKind_ == "dibitmap")
            encoded = bmpFromDib(pictBytes_);
        pictBytes_.clear();
        // The GIF and the properties are taken and cleared before any early return, so a picture
        // that fails cannot pass them on to the next one.
        const QByteArray gif = std::exchange(gifBytes_, QByteArray());
        const RichProperties props = itemProps_;
        itemProps_.clear();
        QString name;
        // The GIF is tried first because the PNG beside it is there for other readers. The other
        // data is used when the GIF gives no resource name.
        if (gif.startsWith("GIF8"))
            name = addPictureResource(doc_, gif);
        if (name.isEmpty() && !encoded.isEmpty())
            name = addPictureResource(doc_, encoded);
        if (name.isEmpty())
            return;
        // Read back for its natural size in pixels, which stands in where the file gives no width
        // or height.
        const QImage img = doc_.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        QTextImageFormat f;
        f.setName(name);
        // The wanted size is in twips and the scale in percent: a goal of 3000 at 50 is 1500
        // twips, then turned into pixels.
        f.setWidth(picWGoal_ > 0 ? picWGoal_ * scaleX_ / 100.0 / twipsPerPixel : img.width());
        f.setHeight(picHGoal_ > 0 ? picHGoal_ * scaleY_ / 100.0 / twipsPerPixel : img.height());
        setNamedProperties(f, props);
        if (!stack_.empty()) {
            // The picture has a format of its own, so a link around it must be copied or the
            // picture would not be clickable.
            const QTextCharFormat& around = top().ch.fmt;
            if (around.isAnchor()) {
                f.setAnchor(true);
                f.setAnchorHref(around.anchorHref());
            }
        }
        runs_.push_back(Run{QString(QChar::ObjectReplacementCharacter), f, true});
    }

    // ---- paragraphs and tables -----------------------------------------------------------

    QTextBlockFormat blockFormat()
    {
        // Joins the paragraph words into one block format. It uses up the pending page break, so
        // it must run once per paragraph.
        QTextBlockFormat f = para_.fmt;
        if (para_.sl != 0) {
            // With \slmult1 the value counts 240ths of a line: 360 / 2.4 gives 150 percent.
            // Without it a positive value is a minimum height and a negative one an exact height.
            if (para_.slmult == 1 && para_.sl > 0)
                f.setLineHeight(para_.sl / 2.4, QTextBlockFormat::ProportionalHeight);
            else if (para_.sl > 0)
                f.setLineHeight(para_.sl / twipsPerPixel, QTextBlockFormat::MinimumHeight);
            else
                f.setLineHeight(-para_.sl / twipsPerPixel, QTextBlockFormat::FixedHeight);
        }
        if (para_.ruler)
            f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                          QTextLength(QTextLength::PercentageLength, 100));
        // Side 3 is the bottom. It is left out when there is a ruler, which already draws a line
        // below the paragraph.
        for (int s = 0; s < 4; ++s) {
            const CellBorder& b = para_.borders[s];
            if (b.set && !(para_.ruler && s == 3))
                setParagraphBorder(f, static_cast<Side>(s), ParagraphBorder{b.width, color(b.color)});
        }
        if (pageBreak_) {
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            pageBreak_ = false;
        }
        return f;
    }

    // Ends the paragraph being read. At the end of the document an empty one is dropped.
    void finishParagraph(bool forceCell, bool atEnd)
    {
        // Applies to the end of a row as well, where an empty paragraph would add a cell that is
        // not in the file.
        if (atEnd && runs_.empty())
            return;
        Paragraph p{blockFormat(), para_.list, std::move(runs_)};
        runs_.clear();
        // Inside a table the paragraph waits in the current cell; the document is not touched
        // until the table is complete.
        if (para_.intbl || forceCell) {
            cellParas_.push_back(std::move(p));
            return;
        }
        // A paragraph outside a table ends the table before it, which has to be inserted first to
        // keep the order of the text.
        flushTable();
        emitParagraph(main_, p);
    }

    // Inserts the collected rows and starts afresh. It also runs between plain paragraphs, when no
    // rows are waiting.
    void flushTable()
    {
        // Completes a row that lacks its closing \row or \cell, using the current row definition,
        // so its text is not lost.
        if (!cellParas_.empty() || !rowCells_.empty()) {
            if (!cellParas_.empty())
                rowCells_.push_back(std::move(cellParas_));
            cellParas_.clear();
            rows_.push_back(Row{rowDef_, std::move(rowCells_)});
            rowCells_.clear();
        }
        // The colours go along because cells keep them as numbers in this table.
        rtf::insertTable(main_, std::move(rows_), colors_, limits_.maxColumns);
        rows_.clear();
    }

    const QByteArray& data_;
    QTextDocument& doc_;
    RtfLimits limits_;
    qsizetype pos_ = 0;
    bool done_ = false;
    bool started_ = false;
    bool starPending_ = false;
    int ucSkip_ = 0;
    std::vector<Group> stack_;

    std::map<int, FontEntry> fonts_;
    // Negative until the first \f of the font table; names read before that are not stored.
    int fontNum_ = -1;
    qint64 textAdded_ = 0; // characters of body text so far
    int fontCharset_ = 0;
    int deff_ = 0;
    std::vector<QColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;

    QByteArray pictBytes_;
    QByteArray gifBytes_;
    // The first digit of an unfinished pair, or -1 when the next digit starts a new byte.
    int gifHalfByte_ = -1;
    int halfByte_ = -1;
    QByteArray pictKind_;
    int picWGoal_ = 0, picHGoal_ = 0, scaleX_ = 100, scaleY_ = 100;
    // Waits for the next picture, so the properties group has to come before it.
    RichProperties itemProps_;

    std::map<int, std::vector<ListInfo>> lists_;
    std::vector<ListInfo> curList_;
    ListInfo curLevel_;
    bool levelNfcSeen_ = false;
    int curListId_ = 0;
    // From the \ls number to the id of a list in lists_.
    std::map<int, int> overrides_;
    int ovListId_ = 0, ovLs_ = 0;

    ParaState para_;
    BorderTarget borderTarget_ = BorderTarget::None;
    // Set by \page and used up by the next finished paragraph.
    bool pageBreak_ = false;
    std::vector<Run> runs_;

    RowDef rowDef_;
    CellDef cellDef_;
    // A table under construction, from the inside out: paragraphs of the open cell, cells of the
    // open row, and finished rows.
    std::vector<Paragraph> cellParas_;
    std::vector<std::vector<Paragraph>> rowCells_;
    std::vector<Row> rows_;

    Target main_;
};

} // namespace

// Allows a UTF-8 byte order mark and white space before the opening brace. Reader ignores the same
// bytes, as they lie outside any group. Input shorter than the signature simply does not match.
bool looksLikeRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

// Replaces the content of the document. When the input is refused, error holds the reason and the
// document is left empty, because it is cleared before the checks.
RtfReadResult readRtf(const QByteArray& rtf, QTextDocument& doc, const RtfLimits& limits)
{
    const bool undo = doc.isUndoRedoEnabled();
    // Undo is off during the load, so building the document leaves no steps to undo; the caller's
    // setting returns at the end on success and refusal alike.
    doc.setUndoRedoEnabled(false);
    doc.clear();
    RtfReadResult result;
    // The size is tested before anything is parsed. The same limit also bounds the picture bytes
    // inside Reader.
    if (rtf.size() > limits.maxBytes) {
        result.error = QStringLiteral("The document is too large.");
    } else if (!looksLikeRtf(rtf)) {
        result.error = QStringLiteral("The file is not a rich-text document.");
    } else {
        result = Reader(rtf, doc, limits).run();
    }
    doc.setUndoRedoEnabled(undo);
    return result;
}

} // namespace pm
