// The author page's menu-code lists and exercise catalogues: filled at set-up, showing the
// item's choice, storing the author's.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "core/taal.h"
#include "lessonbook/gui/catalogusbomen.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/menucodes.h"
#include "lessonbook/programmamap.h"

namespace pm::lessonbook {

namespace {
// The data role under which a node keeps its talgebraobj. vulcatalogus writes it and catalogusobj
// reads it back, so both have to use this one constant.
constexpr int kObjrol = Qt::UserRole + 2;

// Black on white; the chosen node black on silver while the tree has no focus, so the choice
// stays visible; with focus the system's highlight. The tree's palette follows its focus.
class TreeView4CustomDrawItem : public QObject {
public:
    explicit TreeView4CustomDrawItem(QTreeWidget* boom) : QObject(boom), boom_(boom)
    {
        boom->installEventFilter(this);
        // Colours the tree once at the start, since no focus event has arrived yet.
        kleur();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            kleur();
        // False passes the event on, so the tree still does its own focus handling; true would
        // swallow it.
        return false;
    }

private:
    void kleur()
    {
        // Starts from the application's palette, not the tree's current one, so the silver set
        // while the focus was away is gone again once it returns.
        QPalette p = QApplication::palette(boom_);
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        if (!boom_->hasFocus())
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                p.setColor(g, QPalette::Highlight, QColor(0xC0, 0xC0, 0xC0));
                p.setColor(g, QPalette::HighlightedText, Qt::black);
            }
        boom_->setPalette(p);
    }
    QTreeWidget* boom_;
};

// Page i of the stack, given a vertical layout the first time it is asked for, so callers can add
// to p->layout() at once. The page must already exist, because the result is used without a test.
QWidget* pagina(QStackedWidget* boek, int i)
{
    QWidget* p = boek->widget(i);
    if (!p->layout())
        new QVBoxLayout(p);
    return p;
}

QTreeWidget* catalogusboom(const char* naam, QWidget* ouder)
{
    auto* t = new QTreeWidget(ouder);
    t->setObjectName(QString::fromLatin1(naam));
    t->setHeaderHidden(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No pointer needs keeping: the tree is the object's parent and deletes it along with itself.
    new TreeView4CustomDrawItem(t);
    return t;
}

QLabel* padlabel(const char* naam, QWidget* ouder)
{
    auto* l = new QLabel(ouder);
    l->setObjectName(QString::fromLatin1(naam));
    return l;
}

// Each entry carries its code as item data. zetcode searches on that data and bewaarcode reads it,
// so the visible text can change freely. Adding to an empty box makes the first entry current,
// which is why maakcodelijsten sets the index back to -1 afterwards.
void vulcodes(QComboBox& box, std::span<const tmenucode> codes)
{
    box.clear();
    for (const tmenucode& c : codes)
        box.addItem(c.regel(), c.code);
}

// Code -1 stands for no choice and empties the selection. For a code that is not in the list
// findData gives -1, and the test then leaves the box as it was.
void zetcode(QComboBox& box, std::int32_t code)
{
    if (code == -1) {
        box.setCurrentIndex(-1);
        return;
    }
    if (const int i = box.findData(code); i >= 0)
        box.setCurrentIndex(i);
}

// Folds the whole tree first, so that only the path to the chosen record ends up open. A negative
// record, or one past the last node, leaves the tree folded and the label empty.
void zetnode(QTreeWidget& boom, QLabel& label, tcatalogus c, int record)
{
    boom.collapseAll();
    label.clear();
    if (record < 0)
        return;
    QTreeWidgetItem* node = catalogusnode(boom, record);
    if (!node)
        return;
    for (QTreeWidgetItem* o = node->parent(); o; o = o->parent())
        o->setExpanded(true);
    // This emits currentItemChanged, so the tree's change handler runs here too; its test on
    // vullen keeps a programmed selection from counting as an edit.
    boom.setCurrentItem(node);
    boom.scrollToItem(node);
    label.setText(cataloguspad(catalogus(c), record));
}
} // namespace

std::optional<talgebraobj> catalogusobj(const QTreeWidgetItem* node)
{
    if (!node)
        return std::nullopt;
    const QVariant v = node->data(0, kObjrol);
    // A node that never got a talgebraobj returns an invalid QVariant, which cannot be converted.
    if (!v.canConvert<talgebraobj>())
        return std::nullopt;
    return v.value<talgebraobj>();
}

// Builds the nodes in one pass, with nodes[i] belonging to record i. Parents -1, 0, 1, 0 give node
// 0 at the top, 1 under it, 2 under 1 and 3 under 0, so a depth-first walk meets them as 0, 1, 2,
// 3, the order catalogusnode counts in.
void vulcatalogus(QTreeWidget& boom, tcatalogus c)
{
    boom.clear();
    const std::vector<tcatalogusrecord>& records = catalogus(c);
    std::vector<QTreeWidgetItem*> nodes;
    for (std::size_t i = 0; i < records.size(); ++i) {
        talgebraobj obj(records[i]);
        obj.record = int(i);
        const int ouder = records[i].ouder;
        // A parent has to come before its children in the records: at this point nodes holds only
        // the records before i.
        obj.ouder = ouder >= 0 ? nodes[std::size_t(ouder)] : nullptr;
        auto* node = obj.ouder ? new QTreeWidgetItem(obj.ouder) : new QTreeWidgetItem(&boom);
        node->setText(0, obj.titel);
        node->setData(0, kObjrol, QVariant::fromValue(obj));
        nodes.push_back(node);
    }
}

QTreeWidgetItem* catalogusnode(QTreeWidget& boom, int n)
{
    if (n < 0)
        return nullptr;
    // Counts n down along the walk: with n = 2 it passes two nodes and returns the third. Nodes in
    // folded branches count as well, so the result does not depend on what is open.
    for (QTreeWidgetItemIterator it(&boom); *it; ++it)
        if (n-- == 0)
            return *it;
    return nullptr;
}

void TstarterForm::maakcodelijsten()
{
    ComboBox2 = new QComboBox(pagina(Notebook2, 1));
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox1 = new QComboBox(pagina(Notebook2, 2));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (QComboBox* box : {ComboBox2, ComboBox1})
        box->parentWidget()->layout()->addWidget(box);
    vulcodes(*ComboBox2, statistiekcodes());
    vulcodes(*ComboBox1, grafiekcodes());
    // Both boxes are emptied before the signals are connected, so setting them up cannot reach the
    // change handlers.
    ComboBox2->setCurrentIndex(-1);
    ComboBox1->setCurrentIndex(-1);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Lijstcodes1, &QAction::triggered, this, [this] {
        // Evaluated at each click, so it follows the book as it is then. A book without a folder,
        // or one from the web, gets its list in the program's folder.
        Lijstcodes1Click(planning_->map.isEmpty() || planning_->vanweb ? programmamap() : planning_->map);
    });
}

void TstarterForm::maakcatalogi()
{
    // One row a catalogue. The widget pointers are references to the form's members, so the loop
    // below fills TreeView3, Label9 and the rest directly; the page numbers do not follow the
    // order of the trees.
    struct {
        QTreeWidget*& boom;
        QLabel*& label;
        const char *boomnaam, *labelnaam;
        int pagina;
        tcatalogus c;
        void (TstarterForm::*wijzig)();
    } bomen[] = {
        {TreeView3, Label9, "TreeView3", "Label9", 11, tcatalogus::algebrawerk, &TstarterForm::TreeView3Change},
        {TreeView4, Label25, "TreeView4", "Label25", 10, tcatalogus::sommenhuis, &TstarterForm::TreeView4Change},
        {TreeView5, Label26, "TreeView5", "Label26", 12, tcatalogus::wiskundeplein, &TstarterForm::TreeView5Change}};
    for (auto& b : bomen) {
        QWidget* p = pagina(Notebook2, b.pagina);
        b.label = padlabel(b.labelnaam, p);
        b.boom = catalogusboom(b.boomnaam, p);
        p->layout()->addWidget(b.boom);
        p->layout()->addWidget(b.label);
        {
            const QSignalBlocker stil(b.boom);
            vulcatalogus(*b.boom, b.c);
        }
        // The handler is copied into the lambda because the table is gone by the time the signal
        // comes.
        connect(b.boom, &QTreeWidget::currentItemChanged, this, [this, w = b.wijzig] { (this->*w)(); });
    }
}

// Setting these widgets can fire their change handlers. Call it with vullen set, or showing an
// item would store into the selected item and mark the book as changed.
void TstarterForm::toonkeuzes(const tstarter& item)
{
    zetcode(*ComboBox2, item.statistiekcode);
    zetcode(*ComboBox1, item.grafiekcode);
    treeview3zetnode(item.algebrawerkindex);
    treeview4zetnode(item.sommenhuisindex);
    treeview5zetnode(item.wiskundepleinindex);
}

void TstarterForm::treeview3zetnode(int record)
{
    zetnode(*TreeView3, *Label9, tcatalogus::algebrawerk, record);
}

void TstarterForm::treeview4zetnode(int record)
{
    zetnode(*TreeView4, *Label25, tcatalogus::sommenhuis, record);
}

void TstarterForm::treeview5zetnode(int record)
{
    zetnode(*TreeView5, *Label26, tcatalogus::wiskundeplein, record);
}

namespace {
// The choice of a catalogue tree into the item's field; false when there is nothing to store.
bool bewaarkeuze(QTreeWidget& boom, QLabel& label, tcatalogus c, tstarter* item, std::int32_t tstarter::*veld)
{
    const std::optional<talgebraobj> obj = catalogusobj(boom.currentItem());
    if (!item || !obj)
        return false;
    // Stores the record number, the same value zetnode later takes to find the node again.
    item->*veld = obj->record;
    label.setText(cataloguspad(catalogus(c), obj->record));
    return true;
}
} // namespace

void TstarterForm::TreeView3Change()
{
    if (vullen)
        return;
    // The book is marked as changed only when something was really stored; without a selected item
    // or a current node it stays as it was.
    if (bewaarkeuze(*TreeView3, *Label9, tcatalogus::algebrawerk, gekozenitem(), &tstarter::algebrawerkindex))
        planning_->gewijzigd = 1;
}

void TstarterForm::TreeView4Change()
{
    if (vullen)
        return;
    if (bewaarkeuze(*TreeView4, *Label25, tcatalogus::sommenhuis, gekozenitem(), &tstarter::sommenhuisindex))
        planning_->gewijzigd = 1;
}

void TstarterForm::TreeView5Change()
{
    if (vullen)
        return;
    if (bewaarkeuze(*TreeView5, *Label26, tcatalogus::wiskundeplein, gekozenitem(), &tstarter::wiskundepleinindex))
        planning_->gewijzigd = 1;
}

namespace {
bool bewaarcode(const QComboBox& box, tstarter* item, std::int32_t tstarter::*veld)
{
    // An emptied box stores nothing: the item keeps its code, and -1 is not written over it.
    if (!item || box.currentIndex() < 0)
        return false;
    item->*veld = box.currentData().toInt();
    return true;
}
} // namespace

void TstarterForm::ComboBox2Change()
{
    // vullen is tested first, so while the form is being filled the item is not touched at all.
    if (!vullen && bewaarcode(*ComboBox2, gekozenitem(), &tstarter::statistiekcode))
        planning_->gewijzigd = 1;
}

void TstarterForm::ComboBox1Change()
{
    if (!vullen && bewaarcode(*ComboBox1, gekozenitem(), &tstarter::grafiekcode))
        planning_->gewijzigd = 1;
}

bool TstarterForm::Lijstcodes1Click(const QString& map)
{
    QString naam, fout;
    // On failure naam and fout supply the file name and the reason for the message below.
    if (schrijfnummercodes(map, naam, fout))
        return true;
    melding(QStringLiteral("The file ") + naam + QStringLiteral(" cannot be written: ") + fout, QString(), mtError,
            mbOK);
    return false;
}

} // namespace pm::lessonbook
