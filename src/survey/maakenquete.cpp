/*
 * Walks the survey's page tree depth first and turns the answer tables and input controls on each
 * page into variables of a fresh data set. One builder object carries the running variable, item
 * and page counts through the whole walk, and the numbers written into a page are these counts as
 * they stand just before its variable is added. Adding a variable earlier or visiting pages in
 * another order would therefore shift the numbers in the pages away from the list. Once the walk
 * is done, the positions and the empty person are made from the finished list, and warnings are
 * shown last.
 */
#include "survey/maakenquete.h"

#include <QTextDocument>

#include "core/format.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "survey/antwoorditems.h"
#include "survey/vraagtabel/naamtekst.h"
#include "survey/vraagtabel/vraagtabel.h"

namespace pm {

namespace {

const QString kSuffix = QStringLiteral("%3%3");

// The member-code character of check cell i (from 1): the code checkcelmember gives it.
QChar checkcode(int i)
{
    // Cell 1 gives A, 26 gives Z, 27 gives a and 30, the highest the builder passes, gives d.
    return i <= 26 ? QChar('A' + i - 1) : QChar('a' + i - 27);
}

class tbouw {
public:
    explicit tbouw(tenquete& e) : e_(e) {}

    void run()
    {
        // Must come first, because lijst() and aantal() reach the variable list through this
        // pointer.
        e_.gegevens = std::make_unique<tsetup>();
        // The date takes index 0, so the first answer variable then has index 1. It is no answer
        // on a page and leaves the item count at zero.
        if (e_.datumvariabele) {
            auto v = std::make_unique<tvariabele>();
            v->naam = QStringLiteral("Date");
            v->soort = soortText;
            lijst().Add(std::move(v));
        }
        for (auto& kind : e_.wortel->kinderen())
            verwerkpagina(*kind);
        lijst().berekenposities();
        e_.gegevens->maakleegpersoon();
        e_.identificatie = nieuweidentificatie();
        e_.zondergegevens = true;
        for (const QString& t : teveelcheck_)
            melding(
                format(
                    QStringLiteral(
                        "The question %s has more than %d checkboxes: only the answers of the first %d can be stored."),
                    {t, maxcheckcellen, maxcheckcellen}),
                QString(), mtWarning);
        if (!onleesbaar_.isEmpty())
            melding(QStringLiteral("These pages cannot be read and were kept as they are, but they give no answers: ") +
                        onleesbaar_.join(QStringLiteral(", ")),
                    QString(), mtWarning);
    }

private:
    tvarlist& lijst() { return e_.gegevens->variabelen(); }
    // Doubles as the index that the next added variable will get, which is why it is read before
    // voegtoe.
    int aantal() { return lijst().Count(); }

    tvariabele& voegtoe(std::unique_ptr<tvariabele> v) { return lijst().Add(std::move(v)); }

    QString uniek(const QString& naam)
    {
        QString r = naam;
        lijst().uniekenaam(naam, r);
        return r;
    }

    // A name after the page, for an item that names no variable of its own; a page without a
    // caption lends its number.
    QString paginanaam(const QString& titel)
    {
        // The third page visited, if it has no caption, offers "3" as the name to make unique.
        return uniek(titel.isEmpty() ? QString::number(paginateller_) : titel);
    }

    // Numbers a page before its subpages. The flags are shared by the whole walk, so they are
    // cleared here and read before the recursion, which clears them again. The item range and
    // heeftvragen cover this page alone, not its subpages.
    void verwerkpagina(tquestion& n)
    {
        ++paginateller_;
        n.itemsvoor = itemteller_;
        n.eerstevariabele = aantal();
        vlagvereist_ = false;
        vlagvragen_ = false;
        if (!n.inhoud.leeg()) {
            QTextDocument doc;
            if (readRtf(n.inhoud.bytes, doc).ok) {
                for (tantwoorditem& item : antwoorditems(doc)) {
                    if (item.tabel)
                        tabel(*item.tabel, n.titel);
                    else
                        control(doc, item.control, n.titel);
                }
                // Stores the hidden table grids and the new name texts; without it the changes
                // made in doc would be lost.
                n.inhoud.bytes = writeRtf(doc);
            } else {
                onleesbaar_.append(n.titel);
            }
        }
        n.vereist = vlagvereist_ || vlagvragen_;
        n.heeftvragen = aantal() > n.eerstevariabele;
        n.itemsna = itemteller_;
        for (auto& kind : n.kinderen())
            verwerkpagina(*kind);
    }

    // Rule N1.
    QString tabelvariabelenaam(const QString& t, const QString& titel)
    {
        return t.size() > 2 ? geefvariabelenaam(t) : paginanaam(titel);
    }

    void tabel(QTextTable& tab, const QString& titel)
    {
        QTextTableFormat tf = tab.format();
        tf.setProperty(richprop::GridHidden, true);
        tab.setFormat(tf);

        const QString t = tabelnaam(tab);
        QStringList checkteksten, radioteksten;
        int c = 0, r = 0;
        maakkeuzehtml(tab, paginateller_, aantal(), checkteksten, radioteksten, c, r);
        const bool vereist = isvereist(t);
        if (vereist)
            vlagvragen_ = true;
        // Radio cells only give 1, check cells only 2, both 3. With both, the two variables carry
        // the same 3.
        const std::uint8_t k = r > 0 && c > 0 ? 3 : r > 0 ? 1 : c > 0 ? 2 : 0;
        if (r > 0) {
            // A radio group is one item however many cells it has, while check cells count one by
            // one below.
            ++itemteller_;
            if (vereist)
                vlagvereist_ = true;
            auto v = std::make_unique<tvariabele>();
            v->soort = soortLabel;
            for (int i = 0; i < r; ++i)
                v->indeling().labels.voegtoe(i + 1, radioteksten.value(i));
            v->naam = tabelvariabelenaam(t, titel);
            v->omschrijving = geeftoelichting(t);
            v->instellingD = k;
            voegtoe(std::move(v));
        }
        if (c > 0) {
            itemteller_ += c;
            std::unique_ptr<tvariabele> v;
            // A lone check cell becomes a yes/no variable; two or more share one variable with an
            // option per cell.
            if (c == 1) {
                v = tvariabele::createjanee();
            } else {
                v = std::make_unique<tvariabele>();
                v->soort = soortMultiple;
                // With 32 check cells the options run from A to Z and a to d. Cells 31 and 32 get
                // no option, though the item count still rose by 32.
                for (int i = 1; i <= std::min(c, maxcheckcellen); ++i)
                    v->indeling().opties.voegtoe(checkcode(i), checkteksten.value(i - 1));
            }
            v->naam = tabelvariabelenaam(t, titel);
            v->omschrijving = geeftoelichting(t);
            v->instellingD = k;
            if (c > maxcheckcellen)
                teveelcheck_.append(v->naam);
            voegtoe(std::move(v));
        }
        QStringList kolomteksten, rijteksten;
        int n = 0;
        // Called after the choice variables were added, so the index passed here already counts
        // them.
        maakrangshtml(tab, aantal(), kolomteksten, rijteksten, n);
        itemteller_ += n;
        if (n > 0 && vereist)
            vlagvragen_ = true;
        for (int i = 0; i < n; ++i) {
            auto v = std::make_unique<tvariabele>();
            v->soort = soortLabel;
            // A row's own text wins over both forms. The third row without text in a table without
            // a usable name becomes Multi_3.
            v->naam = t.size() > 2 ? geefvariabelenaam(t) + '_' + QString::number(i + 1)
                                   : QStringLiteral("Multi_") + QString::number(i + 1);
            if (i < rijteksten.size() && !rijteksten[i].isEmpty())
                v->naam = rijteksten[i];
            // Codes follow the column order from 1, and a column without text is labelled with its
            // own number.
            for (int j = 0; j < kolomteksten.size(); ++j)
                v->indeling().labels.voegtoe(j + 1,
                                             kolomteksten[j].isEmpty() ? QString::number(j + 1) : kolomteksten[j]);
            voegtoe(std::move(v));
            ++itemteller_;
        }
    }

    void control(QTextDocument& doc, const RichItem& item, const QString& titel)
    {
        RichProperties p = item.properties;
        // The name, comment and required mark are read from the text without the position
        // suffix: a text without "%1%1" would otherwise take the suffix into its name.
        QString t = item.tag();
        // Drops the suffix of an earlier build, so that building again replaces it instead of
        // adding a second one.
        const int cut = t.indexOf(kSuffix);
        if (cut >= 0)
            t.truncate(cut);
        // With a date variable, the first item of the survey on page one gets
        // %3%3poll1%4%40%5%51%6%6: variable 1, item 0, page 1.
        p.insert(QStringLiteral("tag"), t + QStringLiteral("%3%3poll") + QString::number(aantal()) +
                                            QStringLiteral("%4%4") + QString::number(itemteller_) +
                                            QStringLiteral("%5%5") + QString::number(paginateller_) +
                                            QStringLiteral("%6%6"));
        setItemProperties(doc, item.position, p);

        const QString cls = item.controlClass();
        const QString hint = p.value(QStringLiteral("hint"));
        auto v = std::make_unique<tvariabele>();
        bool vereistzetvragen = false;
        if (cls == QLatin1String("TenqEdit") || cls == QLatin1String("TEdit")) {
            switch (geeftype(hint)) {
            case 1: v->soort = soortInteger; break;
            case 2:
                v->soort = soortNumber;
                v->ndecimalen = 2;
                break;
            default: v->soort = soortText; break; // 0, and types the designer cannot make
            }
        } else if (cls == QLatin1String("Tenqcombobox") || cls == QLatin1String("TComboBox")) {
            v->soort = soortLabel;
            const QStringList regels = p.value(QStringLiteral("items")).split('\n');
            // Splitting an empty text still yields one empty line, which would become a blank
            // label 1. Blank lines between others do keep their code.
            if (!p.value(QStringLiteral("items")).isEmpty())
                for (int i = 0; i < regels.size(); ++i)
                    v->indeling().labels.voegtoe(i + 1, regels[i].trimmed());
        } else if (cls == QLatin1String("TENQMEMO") || cls == QLatin1String("TMemo")) {
            v->soort = soortMemo;
        } else if (cls == QLatin1String("TCheckBox")) {
            v = tvariabele::createjanee();
            vereistzetvragen = true;
        } else if (cls == QLatin1String("Tenqtrackbar")) {
            v->soort = soortInteger;
            // A missing or non-numeric bound reads as 0.
            v->ondergrensint = p.value(QStringLiteral("min")).toInt();
            v->bovengrensint = p.value(QStringLiteral("max")).toInt();
        } else {
            // Other classes add neither a variable nor an item, so the numbering runs on unbroken.
            return;
        }
        ++itemteller_;
        if (isvereist(t))
            (vereistzetvragen ? vlagvragen_ : vlagvereist_) = true;
        v->omschrijving = geeftoelichting(t);
        // Rule N2.
        const QString naam = geefvariabelenaam(t);
        // If two controls share a name, the first keeps it and the later one is named after its
        // page.
        v->naam = naam.isEmpty() || lijst().zoeknaam(naam) != -1 ? paginanaam(titel) : naam;
        voegtoe(std::move(v));
    }

    tenquete& e_;
    int itemteller_ = 0;
    int paginateller_ = 0;
    bool vlagvereist_ = false;
    bool vlagvragen_ = false;
    QStringList onleesbaar_;
    QStringList teveelcheck_;
};

} // namespace

void maakenquete(tenquete& enquete)
{
    // A new builder for each call starts every counter at zero and begins with empty warning
    // lists.
    tbouw(enquete).run();
}

} // namespace pm
