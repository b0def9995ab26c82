/*
 * Reads the XML twice: the first pass gathers the properties of each style by name, the second
 * walks through the tables and looks up those styles for each cell. A cell that spans columns is
 * spread over as many entries, so that a column index means the same in each row. While a cell is
 * open, cel points at its entry, and the paragraphs, spans and text that follow are added there.
 */
#pragma once
// The tables of an ODF text document's content.xml as the reader sees them: per cell its text,
// its four borders, how many columns it spans, whether a merge covers it, its paragraph
// alignment and whether its text is underlined.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace pm::test {

struct OdfCel {
    QString tekst;
    QString boven, links, onder, rechts; // "none" or "<width>pt solid|dashed #000000"
    int kolommen = 1;
    bool bedekt = false;
    QString uitlijning; // fo:text-align of its paragraph, empty for the default
    bool onderstreept = false;
};
using OdfTabel = std::vector<std::vector<OdfCel>>;

// On malformed XML atEnd() becomes true as well, so the result then holds what was read up to the
// error.
inline std::vector<OdfTabel> odftabellen(const QByteArray& xml)
{
    struct Stijl {
        QMap<QString, QString> eigenschappen;
    };
    QMap<QString, Stijl> stijlen;
    {
        QXmlStreamReader x(xml);
        QString huidige;
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            // A properties element lies inside its style, so the last name seen is its owner.
            // Cell, paragraph and text properties end up in one map per style.
            if (x.qualifiedName() == QLatin1String("style:style"))
                huidige = x.attributes().value("style:name").toString();
            else if (!huidige.isEmpty() && x.qualifiedName().endsWith(QLatin1String("-properties")))
                for (const QXmlStreamAttribute& a : x.attributes())
                    stijlen[huidige].eigenschappen[a.qualifiedName().toString()] = a.value().toString();
        }
    }
    // An unknown style or property gives an empty string, and parent styles are not consulted.
    const auto eigenschap = [&](const QString& stijl, const char* naam) {
        return stijlen.value(stijl).eigenschappen.value(QString::fromLatin1(naam));
    };
    std::vector<OdfTabel> tabellen;
    QXmlStreamReader x(xml);
    // Points into the current row, so it holds only until that row gets another element.
    OdfCel* cel = nullptr;
    int nogbedekt = 0; // covered cells a span stood for that the writer may leave out
    while (!x.atEnd()) {
        x.readNext();
        const QString n = x.qualifiedName().toString();
        if (x.isStartElement()) {
            if (n == "table:table") {
                tabellen.emplace_back();
            } else if (n == "table:table-row") {
                tabellen.back().emplace_back();
                nogbedekt = 0;
            } else if (n == "table:covered-table-cell" && nogbedekt > 0) {
                // This test must come before the general one: the span has already added an entry
                // for this covered cell, and a second one would shift the rest of the row. Covered
                // cells beyond that number, as under a vertical merge, get their own entry below.
                --nogbedekt;
            } else if (n == "table:table-cell" || n == "table:covered-table-cell") {
                if (n == "table:table-cell")
                    nogbedekt = 0;
                tabellen.back().back().emplace_back();
                cel = &tabellen.back().back().back();
                cel->bedekt = n == "table:covered-table-cell";
                const QString stijl = x.attributes().value("table:style-name").toString();
                cel->boven = eigenschap(stijl, "fo:border-top");
                cel->links = eigenschap(stijl, "fo:border-left");
                cel->onder = eigenschap(stijl, "fo:border-bottom");
                cel->rechts = eigenschap(stijl, "fo:border-right");
                const QString span = x.attributes().value("table:number-columns-spanned").toString();
                if (!span.isEmpty())
                    cel->kolommen = span.toInt();
                // A copy by value is needed because push_back may move the row's elements and
                // leave cel dangling.
                OdfCel kopie = *cel;
                // The added entries keep the borders of the spanning cell but are marked covered,
                // one column wide and without text.
                for (int k = 1; k < kopie.kolommen; ++k) {
                    tabellen.back().back().push_back(kopie);
                    tabellen.back().back().back().bedekt = true;
                    tabellen.back().back().back().kolommen = 1;
                    tabellen.back().back().back().tekst.clear();
                }
                // Finds the spanning cell again after the row has grown: with one cell before it
                // and a span of 3 the row has 4 entries, and 4 - 3 gives index 1.
                cel = &tabellen.back().back()[tabellen.back().back().size() - kopie.kolommen];
                nogbedekt = kopie.kolommen - 1;
            } else if (cel && (n == "text:p" || n == "text:span")) {
                const QString stijl = x.attributes().value("text:style-name").toString();
                if (n == "text:p" && !eigenschap(stijl, "fo:text-align").isEmpty())
                    cel->uitlijning = eigenschap(stijl, "fo:text-align");
                // Underlining may come from the paragraph or from a span inside it; one underlined
                // part is enough to mark the whole cell.
                const QString streep = eigenschap(stijl, "style:text-underline-style");
                if (!streep.isEmpty() && streep != "none")
                    cel->onderstreept = true;
            }
        } else if (x.isEndElement() && (n == "table:table-cell" || n == "table:covered-table-cell")) {
            cel = nullptr;
        } else if (x.isCharacters() && cel && !x.isWhitespace()) {
            // Texts are joined without a separator, so paragraphs "a" and "b" in one cell read as
            // "ab".
            cel->tekst += x.text();
        }
    }
    return tabellen;
}

} // namespace pm::test
