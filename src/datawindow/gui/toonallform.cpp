/*
 * Shows variables and their labels as a tree in a tool window that hides instead of closing.
 */
#include "datawindow/gui/toonallform.h"

#include <QCloseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/variabele.h"
#include "datawindow/gui/formuleform.h"
#include "datawindow/gui/selsplitsform.h"

namespace pm {

TtoonallForm::TtoonallForm(QWidget* opener) : QWidget(opener, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ToonallForm"));
    setWindowTitle(QStringLiteral("View labels and variables"));
    resize(300, 360);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    l->addWidget(TreeView1);
}

void TtoonallForm::vul(const std::vector<const tvariabele*>& variabelen)
{
    // Deletes the old items, so filling again replaces the list.
    TreeView1->clear();
    for (const tvariabele* v : variabelen) {
        auto* top =
            new QTreeWidgetItem(TreeView1, QStringList(v->naam + QStringLiteral("     ") + v->geefomschrijving()));
        if (v->toonlabels && v->heeftlabels() && v->indeling().labels.Count() > 0)
            for (const tlabelrec& l : v->indeling().labels)
                new QTreeWidgetItem(top, QStringList(QString::number(l.waarde) + QLatin1Char(' ') + l.tekst));
    }
}

void TtoonallForm::closeEvent(QCloseEvent* e)
{
    // Refusing the event keeps the close from going through; the hidden window lives on until its
    // opener, the parent, is deleted.
    e->ignore();
    hide();
    // Either form may have opened this window, so both references are cleared. Each form pointer
    // is tested first because the form may not exist.
    if (formuleform)
        formuleform->toonallform = nullptr;
    if (selsplitsform)
        selsplitsform->toonallform = nullptr;
}

} // namespace pm
