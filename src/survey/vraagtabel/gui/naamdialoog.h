#pragma once
// The "Name" page of the item-properties dialog for a question table, and the survey's editor
// dialogs, which show it for tables and hand every other kind on to the standard dialogs.
#include <QDialog>

#include "platform/richtext/gui/richeditordialogs.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace pm {

class tnaamdialoog : public QDialog {
    Q_OBJECT
public:
    // Opens on the table's name text.
    explicit tnaamdialoog(const QString& naamtekst, QWidget* parent = nullptr);
    // The name text as OK stores it.
    QString naamtekst() const;

    QTabWidget* PageControl1;
    QWidget* tsName;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QCheckBox* CheckBox1;
};

class tenquetedialogen : public StandardRichEditorDialogs {
public:
    explicit tenquetedialogen(QWidget* parent) : StandardRichEditorDialogs(parent), parent_(parent) {}
    std::optional<RichProperties> itemProperties(const QString& kind, const RichProperties& current) override;

private:
    QWidget* parent_;
};

} // namespace pm
