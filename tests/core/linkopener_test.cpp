/*
 * Checks what openLink does with a link target, given the folder or web address of the text it
 * stands in. A table of cases runs against files written to a temporary folder. The desktop is
 * swapped for a recorder and the dialogs for a script, so a case can compare the outcome, what
 * reached the desktop, how many messages appeared and what the last one said. The swap is global
 * state and is put back after a case. A second test has the desktop fail and expects a message
 * about it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "core/linkopener.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Records what would have been opened instead of opening it.
class RecordingDesktop {
public:
    // setLinkDesktop hands back the pair it replaces, which the destructor reinstalls. The
    // callbacks hold the this pointer, so the object has to stay where it was made for as long as
    // it is installed.
    RecordingDesktop()
    {
        previous_ = setLinkDesktop({[this](const QString& a) {
                                        addresses << a;
                                        return OpenResult::Opened;
                                    },
                                    [this](const QString& p) {
                                        documents << p;
                                        return OpenResult::Opened;
                                    }});
    }
    ~RecordingDesktop() { setLinkDesktop(previous_); }
    QStringList addresses, documents;

private:
    LinkDesktop previous_;
};

// Makes the parent folder first, so "/sub/werk.txt" needs no separate step. The function returns
// void because ASSERT_TRUE leaves by a plain return; that ends this helper, not the test calling
// it.
void write(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// What the target is relative to: the temporary folder, the web address of a text, or an empty
// string.
enum class Base { TextFolder, WebText, None };

// One row. Without an answer no question is scripted, so a refused link shows a plain message;
// with an answer, the single message counted is the question itself.
struct Case {
    const char* name;
    const char* target; // %d is the text's folder
    Base base;
    std::optional<int> answer; // to the question, when one is asked
    LinkOutcome outcome;
    const char* address;  // opened through the desktop, or null
    const char* document; // opened through the desktop (%d the folder), or null
    int messages;
    const char* named; // a message names this (%d the folder)
};

// start.sh, rekenen.py and app.desktop are written without the executable flag, so their refusal
// can't rest on permissions. nette.pdf is a link to start.sh, yet the message names the link. The
// web row drops taak.rtf from the base and climbs out of taken, giving /plaatjes/blad.pdf. A web
// address keeps the case of its scheme while its backslashes turn.
const Case kCases[] = {
    {"http at once", "http://example.org/les", Base::TextFolder, {}, LinkOutcome::OpenedAddress,
     "http://example.org/les", nullptr, 0, nullptr},
    {"https at once", "https://example.org/a?b=1", Base::None, {}, LinkOutcome::OpenedAddress,
     "https://example.org/a?b=1", nullptr, 0, nullptr},
    {"mailto at once", "mailto:juf@school.nl", Base::TextFolder, {}, LinkOutcome::OpenedAddress,
     "mailto:juf@school.nl", nullptr, 0, nullptr},
    {"backslashed web address", "HTTP:\\\\example.org\\les", Base::TextFolder, {}, LinkOutcome::OpenedAddress,
     "HTTP://example.org/les", nullptr, 0, nullptr},
    {"relative file, Yes", "blad.pdf", Base::TextFolder, mrYes, LinkOutcome::OpenedDocument, nullptr,
     "%d/blad.pdf", 1, "%d/blad.pdf"},
    {"relative file, No", "blad.pdf", Base::TextFolder, mrNo, LinkOutcome::Declined, nullptr, nullptr, 1,
     "%d/blad.pdf"},
    {"subfolder with backslashes", "sub\\werk.txt", Base::TextFolder, mrYes, LinkOutcome::OpenedDocument, nullptr,
     "%d/sub/werk.txt", 1, "%d/sub/werk.txt"},
    {"percent-encoded as a viewer hands it", "sub%5Cwerk.txt", Base::TextFolder, mrYes, LinkOutcome::OpenedDocument,
     nullptr, "%d/sub/werk.txt", 1, "%d/sub/werk.txt"},
    {"file address", "file://%d/blad.pdf", Base::None, mrYes, LinkOutcome::OpenedDocument, nullptr,
     "%d/blad.pdf", 1, "%d/blad.pdf"},
    {"absolute path", "%d/sub/../blad.pdf", Base::None, mrYes, LinkOutcome::OpenedDocument, nullptr,
     "%d/blad.pdf", 1, "%d/blad.pdf"},
    {"executable file", "programma", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr, 1,
     "%d/programma"},
    {"shell script", "start.sh", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr, 1, "%d/start.sh"},
    {"python script", "rekenen.py", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr, 1,
     "%d/rekenen.py"},
    {"desktop entry", "app.desktop", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr, 1,
     "%d/app.desktop"},
    {"harmless name linked to a script", "nette.pdf", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr,
     1, "%d/nette.pdf"},
    {"missing file", "weg.pdf", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr, 1, "%d/weg.pdf"},
    {"a folder", "sub", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr, 1, "%d/sub"},
    {"javascript", "javascript:alert(1)", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr, 1,
     "javascript:alert(1)"},
    {"another drive's path", "C:\\taken\\blad.pdf", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr, 1,
     "C:\\taken\\blad.pdf"},
    {"file address on another host", "file://server/blad.pdf", Base::None, {}, LinkOutcome::Refused, nullptr,
     nullptr, 1, "file://server/blad.pdf"},
    {"relative without a base", "blad.pdf", Base::None, {}, LinkOutcome::Refused, nullptr, nullptr, 1, "blad.pdf"},
    {"relative beside a web text", "../plaatjes/blad.pdf", Base::WebText, {}, LinkOutcome::OpenedAddress,
     "http://school.example/plaatjes/blad.pdf", nullptr, 0, nullptr},
    {"empty target", "  ", Base::TextFolder, {}, LinkOutcome::Refused, nullptr, nullptr, 1, nullptr},
};

} // namespace

TEST(LinkOpener, FollowsTheRulesForEveryKindOfTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The expected paths are built from the canonical folder, so a temporary directory reached
    // through a symbolic link can't make them differ from resolved ones.
    const QString d = QDir(dir.path()).canonicalPath();
    write(d + "/blad.pdf", "%PDF-1.4\n");
    write(d + "/sub/werk.txt", "werk");
    // The literal is split because a hex escape takes in as many hex digits as follow, and the E
    // of ELF is one.
    write(d + "/programma", "\x7f" "ELF", true);
    write(d + "/start.sh", "#!/bin/sh\necho hallo\n");
    write(d + "/rekenen.py", "print(1)\n");
    write(d + "/app.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n");
    ASSERT_TRUE(QFile::link(d + "/start.sh", d + "/nette.pdf"));

    const auto fill = [&](const char* t) { return t ? QString::fromUtf8(t).replace(QLatin1String("%d"), d) : QString(); };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingDesktop desktop;
        test::ScriptedDialogs dialogs;
        if (c.answer) dialogs.answer(*c.answer);
        const QString base = c.base == Base::TextFolder ? d
                             : c.base == Base::WebText  ? QStringLiteral("http://school.example/taken/taak.rtf")
                                                        : QString();

        EXPECT_EQ(openLink(fill(c.target), base), c.outcome);
        EXPECT_EQ(desktop.addresses, c.address ? QStringList{fill(c.address)} : QStringList());
        EXPECT_EQ(desktop.documents, c.document ? QStringList{fill(c.document)} : QStringList());
        // Fatal, since the checks below read the last message and have to find one.
        ASSERT_EQ(static_cast<int>(dialogs.shown().size()), c.messages);
        if (c.named) {
            EXPECT_TRUE(dialogs.lastText().contains(fill(c.named))) << dialogs.lastText().toStdString();
        }
        if (c.answer) {
            EXPECT_EQ(dialogs.shown().back().knoppen, mbYesNo) << "a file opens only after a Yes";
        }
    }
}

TEST(LinkOpener, ADesktopThatCannotOpenIsReported)
{
    // Both callbacks fail; an https target reaches the address one without a question. The outcome
    // is Failed rather than Refused, as the desktop was asked.
    const LinkDesktop previous = setLinkDesktop(
        {[](const QString&) { return OpenResult::Failed; }, [](const QString&) { return OpenResult::Failed; }});
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(openLink(QStringLiteral("https://example.org/"), QString()), LinkOutcome::Failed);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("https://example.org/")));
    setLinkDesktop(previous);
}
