#pragma once
// The stay-on-top overview of the variables and their value labels that the formula windows
// open beside themselves. Its opener fills it once and owns it; closing it only hides it and
// clears the references both formula windows keep, so each makes a new one the next time.
#include <QWidget>
#include <vector>

class QTreeWidget;

namespace pm {

class tvariabele;

class TtoonallForm : public QWidget {
    Q_OBJECT
public:
    explicit TtoonallForm(QWidget* opener);

    QTreeWidget* TreeView1;

    // One top line per variable (name, five blanks, description) with, for a variable that
    // shows label texts and has labels, one child line per label (value, a blank, text).
    void vul(const std::vector<const tvariabele*>& variabelen);

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace pm
