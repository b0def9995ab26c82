#pragma once
// Answers between a page shown in a viewer and one case of the survey's response data set.
// The page's answer items (antwoorditems, the order the response data set was built in) take
// the page's run of variables from eerstevariabele on: every embedded control one position, a
// question table its radio variable, then its check variable, then one per rank row. Items
// whose variable lies beyond the data set (a page edited after the build) are skipped.
#include <QObject>
#include <functional>

class QLineEdit;

namespace pm {

class RichTextViewer;
class tpersoon;
class tsetup;

enum class toverdrachtmodus { tonen = 1, lezen = 2 };

// Show mode puts the case's values into the page's controls and tables and gives its number
// fields the key filter; read mode stores what the page shows into the case (through
// tsetup::zetwaarde, which marks the data set changed). Returns paginavolledig: false when a
// required answer of the page is missing (read mode only).
bool myproctoon(RichTextViewer& viewer, tsetup& gegevens, tpersoon& persoon, int eerstevariabele,
                toverdrachtmodus modus);

// DOEDITKEYPRESS on one edit of that answer type; a refused key is swallowed with editbeep().
class tedittoetsfilter : public QObject {
    Q_OBJECT
public:
    tedittoetsfilter(QLineEdit* edit, int type);
    int type;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The system beep of a refused key; tests count it.
std::function<void()>& editbeep();

} // namespace pm
