/*
 * Turns a marked-up caption into a list of placed texts and polylines, and paints that list.
 * Layout is one pass from left to right: a position, a font and a script state move along with the
 * characters, and each recognised piece appends parts to the picture. Painting replays the parts
 * in order, so layout needs just a font and a text measure, while drawing needs a painter. The
 * overload with xuit does both steps for callers that simply want the caption on a canvas.
 */
#include "core/formuletekst.h"

#include <QPainter>
#include <algorithm>

#include "core/vars.h"
#include "platform/symbolfont.h"

namespace pm {

namespace {
constexpr char16_t pijllinks = 0x20AC;   // byte 128
constexpr char16_t pijlrechts = 0x0081;  // byte 129
constexpr char16_t wortel = 0x201A;      // byte 130
constexpr char16_t wortelbalk = 0x0192;  // byte 131
constexpr char16_t geschat = 0x201E;     // byte 132
constexpr char16_t streepboven = 0x00AE; // byte 174

struct tgrieks {
    const char* woord;
    char16_t letter; // its Symbol-font code
};
constexpr tgrieks griekse[] = {{"mu", 'm'},    {"sigma", 's'}, {"alfa", 'a'}, {"pi", 'p'},  {"beta", 'b'},
                               {"gamma", 'c'}, {"teta", 'q'},  {"som", 'S'},  {"rho", 'r'}, {"eps", 'e'}};

// QFont refuses point sizes of 0 or less, hence the floor of 1.
void kleiner(QFont& f, int stap)
{
    f.setPointSize(std::max(1, f.pointSize() + stap));
}

// The state of one layout. maak moves the finished picture out, so an object serves for one
// caption; maat_ is a reference and must outlive the object.
class topmaker {
public:
    topmaker(int x, int y, const QFont& font, const ttekstmaat& maat) : maat_(maat), font_(font), x_(x), yb_(y)
    {
        // These sizes come from the starting font and stay fixed while scripts change font_, so
        // the shift of a script is undone exactly. With a height of 16, h3_ is 5: a superscript at
        // y 100 goes to 95 and back to 100.
        H_ = maat.hoogte(font);
        h2_ = H_ / 2;
        h3_ = H_ / 3;
        w_ = maat.breedte(font, QStringLiteral("w"));
    }

    tformulebeeld maak(const QString& t)
    {
        const qsizetype n = t.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = t[i];
            if (c == QChar('{') && i + 1 < n && t[i + 1] == QChar('\\')) {
                qsizetype e = i + 2;
                // The word ends at a space or a brace, and that one character is consumed with it.
                // So "{\mu}" is used up whole, while "{\sub 1}" leaves "1}" to be read, and that
                // brace ends the script.
                while (e < n && t[e] != QChar(' ') && t[e] != QChar('}'))
                    ++e;
                const QString woord = t.mid(i + 2, e - i - 2);
                i = std::min(e + 1, n);
                sleutelwoord(woord, t, i);
            } else if (c == QChar('{') && i + 1 < n && t[i + 1] == QChar('{')) {
                i = symboolveld(t, i);
            } else if (c == QChar('{') && i + 1 < n && t[i + 1].unicode() == geschat) {
                // w_ keeps the width of "p" from here on, so arrows, roots and bars later in the
                // caption are sized by it.
                w_ = maat_.breedte(font_, QStringLiteral("p"));
                tekst(QStringLiteral("p"), x_, yb_, font_);
                lijn({{x_, yb_ + 2}, {x_ + w_ / 2, yb_}, {x_ + w_, yb_ + 2}});
                x_ += w_;
                i += 3;
            } else if (c == QChar('}')) {
                // Undoes the shift and the size step of the open script. With none open the brace
                // changes nothing, and it is not drawn either.
                if (staat_ == 1)
                    yb_ -= h3_;
                else if (staat_ == 2)
                    yb_ += h3_;
                if (staat_ != 0)
                    kleiner(font_, 1);
                staat_ = 0;
                ++i;
            } else {
                teken(c);
                ++i;
            }
        }
        beeld_.xuit = x_;
        beeld_.eindfont = font_;
        return std::move(beeld_);
    }

private:
    void tekst(const QString& s, int x, int y, const QFont& f)
    {
        tformuledeel d;
        d.plek = QPoint(x, y);
        d.tekst = s;
        d.font = f;
        beeld_.delen.push_back(std::move(d));
    }

    void lijn(std::initializer_list<QPoint> punten, int breedte = 1)
    {
        tformuledeel d;
        d.istekst = false;
        d.lijn = QPolygon(punten);
        d.penbreedte = breedte;
        beeld_.delen.push_back(std::move(d));
    }

    void gewoon(QChar c)
    {
        tekst(QString(c), x_, yb_, font_);
        x_ += std::max(4, maat_.breedte(font_, QString(c)));
    }

    void teken(QChar c)
    {
        const int x = x_, yb = yb_, w = w_, h2 = h2_;
        switch (c.unicode()) {
        case pijllinks:
            lijn({{x + 5, yb}, {x, yb + h2}, {x + 5, yb + 2 * h2}});
            lijn({{x, yb + h2}, {x + 2 * w, yb + h2}});
            x_ += 2 * w + 2;
            break;
        case pijlrechts: {
            const int xp = x + 2 * w;
            lijn({{xp - 5, yb}, {xp, yb + h2}, {xp - 5, yb + 2 * h2}});
            lijn({{xp, yb + h2}, {xp - 2 * w, yb + h2}});
            x_ = xp + 2;
            break;
        }
        case wortel:
            // The roof reaches 2 * w but x_ moves by w, so the next character lands under it.
            lijn({{x, yb + 3}, {x + w / 2, yb + 2 * h2}, {x + w, yb - 1}, {x + 2 * w, yb - 1}});
            x_ += w;
            break;
        // Neither bar moves x_, so it lies over the character that follows; wortelbalk has the
        // height of the root's roof and prolongs it.
        case wortelbalk: lijn({{x, yb - 1}, {x + w, yb - 1}}); break;
        case streepboven: lijn({{x - 1, yb + 2}, {x + w, yb + 2}}); break;
        default: gewoon(c);
        }
    }

    // On entry i is already past the word; only \bar moves it further, over the character it draws
    // itself. An unknown word draws nothing, and the text after it is laid out as usual.
    void sleutelwoord(const QString& woord, const QString& t, qsizetype& i)
    {
        if (woord == QLatin1String("sup") || woord == QLatin1String("sub")) {
            const bool sup = woord == QLatin1String("sup");
            yb_ += sup ? -h3_ : h3_;
            staat_ = sup ? 2 : 1;
            kleiner(font_, -1);
            return;
        }
        if (woord == QLatin1String("bar")) {
            while (i < t.size() && t[i] == QChar(' '))
                ++i;
            if (i >= t.size())
                return;
            const QString c(t[i]);
            const int b = maat_.breedte(font_, c);
            tekst(c, x_, yb_, font_);
            lijn({{x_ - 1, yb_}, {x_ + b + 1, yb_}}, 2);
            x_ += b;
            ++i;
            // The brace that closes "{\bar X}" goes with the X, so it cannot end a script.
            if (i < t.size() && t[i] == QChar('}'))
                ++i;
            return;
        }
        for (const tgrieks& g : griekse) {
            if (woord == QLatin1String(g.woord)) {
                QFont f = symboolfont;
                f.setPointSize(12);
                const QString letter(symbolToUnicode(g.letter));
                tekst(letter, x_, yb_ - 4, f);
                x_ += maat_.breedte(f, letter);
                return;
            }
        }
    }

    // "{{" up to and including the third "}", and the brace after it.
    qsizetype symboolveld(const QString& t, qsizetype i)
    {
        qsizetype e = i + 2;
        int sluit = 0;
        // With fewer than three closing braces left, the field runs to the end of the text.
        while (e < t.size() && sluit < 3) {
            if (t[e] == QChar('}'))
                ++sluit;
            ++e;
        }
        const QString veld = t.mid(i + 2, e - i - 2);
        // Codes are looked for anywhere in the field, 172 before 174 before 214; a field with none
        // of them shows as a single "{".
        QChar c('{');
        if (veld.contains(QLatin1String("172")))
            c = symbolToUnicode(172);
        else if (veld.contains(QLatin1String("174")))
            c = symbolToUnicode(174);
        else if (veld.contains(QLatin1String("214")))
            c = symbolToUnicode(214);
        tekst(QString(c), x_, yb_, font_);
        x_ += maat_.breedte(font_, QString(c));
        return std::min(e + 1, t.size());
    }

    const ttekstmaat& maat_;
    QFont font_;
    int x_, yb_;
    int H_ = 0, h2_ = 0, h3_ = 0, w_ = 0;
    int staat_ = 0; // 0 none, 1 sub, 2 sup
    tformulebeeld beeld_;
};
} // namespace

tformulebeeld formuleopmaak(int x, int y, const QString& tekst, const QFont& font, const ttekstmaat& maat)
{
    return topmaker(x, y, font, maat).maak(tekst);
}

void tekenformule(QPainter& canvas, const tformulebeeld& beeld)
{
    const QPen pen = canvas.pen();
    for (const tformuledeel& d : beeld.delen) {
        if (d.istekst) {
            canvas.setFont(d.font);
            // plek is a top-left corner but drawText takes the baseline, so the ascent of the font
            // just set is added.
            canvas.drawText(QPoint(d.plek.x(), d.plek.y() + canvas.fontMetrics().ascent()), d.tekst);
        } else {
            QPen p = pen;
            p.setWidth(d.penbreedte);
            canvas.setPen(p);
            canvas.drawPolyline(d.lijn);
            canvas.setPen(pen);
        }
    }
    // An unclosed script leaves its smaller font on the canvas, and a next caption laid out with
    // canvas.font() starts from that.
    canvas.setFont(beeld.eindfont);
}

void tekenformule(int x, int y, QPainter& canvas, int& xuit, const QString& tekst)
{
    // The measure is a temporary that lives until the end of this statement, which is enough
    // because the picture keeps no reference to it.
    const tformulebeeld beeld = formuleopmaak(x, y, tekst, canvas.font(), tapparaatmaat(canvas.device()));
    tekenformule(canvas, beeld);
    xuit = beeld.xuit;
}

} // namespace pm
