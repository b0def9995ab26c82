#pragma once
// The read-only view of a rich-text document: scrolling, selection and copy. A clicked link is
// reported through linkActivated and never opened here; what to do with it is the caller's.
#include <QTextBrowser>

namespace pm {

class RichTextViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit RichTextViewer(QWidget* parent = nullptr);

    // Replaces the shown document with the RTF; false (and an empty view) when it is no RTF.
    bool loadRtf(const QByteArray& rtf);

signals:
    void linkActivated(const QString& target);

protected:
    // Copies as plain text, RTF and HTML.
    QMimeData* createMimeDataFromSelection() const override;
    // Pictures are in the document; nothing is fetched from outside.
    QVariant loadResource(int type, const QUrl& name) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pm
