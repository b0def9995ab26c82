#pragma once
// Survey documents made in code for the survey tests: pages of text, answer controls and
// question tables, sub-pages, opening and closing texts, and pages that are no RTF.
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTextTable>
#include <memory>
#include <utility>
#include <vector>

#include "platform/richtext/richdocument.h"
#include "survey/enqvars.h"
#include "survey/vraagtabel/vraagtabel.h"

namespace pm::test {

// One page document, appended to from the top down.
class paginabouwer {
public:
    paginabouwer();

    paginabouwer& tekst(const QString& t);
    // A control of any class; the name text goes into both its hint and its tag, as the
    // designer puts it.
    paginabouwer& control(const QString& klasse, const QString& naamtekst, RichProperties extra = {});
    paginabouwer& edit(const QString& naamtekst, const QString& klasse = QStringLiteral("TEdit"));
    paginabouwer& memo(const QString& naamtekst, const QString& klasse = QStringLiteral("TMemo"));
    paginabouwer& lijst(const QString& naamtekst, const QStringList& keuzes,
                        const QString& klasse = QStringLiteral("Tenqcombobox"));
    paginabouwer& checkbox(const QString& naamtekst);
    paginabouwer& slider(const QString& naamtekst, int min, int max);
    // A picture in the encoded form it is stored in (PNG, GIF, ...).
    paginabouwer& plaatje(const QByteArray& bytes);

    // A one-column table of answer cells of one kind, one cell per text.
    QTextTable* keuzetabel(const QString& naamtekst, trvcelloptions soort, const QStringList& teksten);
    // One row: the radio cells, then the check cells.
    QTextTable* gemengdetabel(const QString& naamtekst, const QStringList& radio, const QStringList& check);
    // The rank grid the designer inserts: q + 1 rows, c + 1 columns, header cells 1 to c,
    // first-column cells "Item " 1 to q, rank cells in between; name text "1_" or "2_".
    QTextTable* rangtabel(int q, int c, bool vereist = true);
    // An embedded control in a cell of a table of this page.
    void controlincel(QTextTable* t, int rij, int kolom, const QString& klasse, const QString& naamtekst,
                      RichProperties extra = {});

    QTextDocument& document() { return doc_; }
    QByteArray rtf() const;

private:
    void naTabel();
    QTextDocument doc_;
    RichStyleSheet stijlen_;
    RichAppender app_;
};

// A survey with an empty tree under its root; the date variable as asked.
std::unique_ptr<tenquete> legeenquete(bool datumvariabele = false);
// A page with that content under `ouder` (the root when none).
tquestion& voegpaginatoe(tenquete& e, const QString& titel, const paginabouwer& p, tquestion* ouder = nullptr);
// A page whose block holds these bytes as they are (a page of the Windows program, say).
tquestion& voegruwepaginatoe(tenquete& e, const QString& titel, const QByteArray& bytes, tquestion* ouder = nullptr);
void zetopening(tenquete& e, const paginabouwer& p);
void zetslot(tenquete& e, const paginabouwer& p);
// A survey with an item of every kind, for answering on screen:
//   "Welcome" (text and a PNG picture, no answer items);
//   "About you": name (text), age (whole number, required), length (decimal), opinion (memo),
//     colour (list red/green/blue), agree (check box "Yes"), mark (slider 1..10);
//   "Choices", a sub-page of "About you": transport (required radio table bike/bus/car), news
//     (one check cell "Send news"), sports (check cells tennis/hockey/judo), pet (radio cat/dog
//     and check fish), a required rank grid of 2 questions by 3 choices ("Item 1", "Item 2");
//   "Thanks" (text and a GIF picture);
// with opening and closing texts and the date variable.
std::unique_ptr<tenquete> elkesoortenquete();
// What one respondent answers in it, by variable name, in the order of the table in
// tests/fixtures/everykind-survey-answers.txt (the browser test reads the same file).
std::vector<std::pair<QString, QString>> elkesoortantwoorden();

// The bytes that the Windows program's rich-text component starts a stored document with.
QByteArray vreemdepagina();

} // namespace pm::test
