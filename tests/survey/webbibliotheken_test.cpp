/*
 * Hashes each web library compiled into the program against the sums list, then compares both sets
 * of names, so neither a changed copy nor a name missing on one side passes.
 */
#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

#include "survey/webbibliotheken.h"
#include "testsupport.h"

using namespace pm;

TEST(WebLibraries, CompiledInCopiesMatchTheCommittedSums)
{
    QFile sommen(test::fixture("../../resources/web/SHA256SUMS"));
    ASSERT_TRUE(sommen.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList gezien;
    while (!sommen.atEnd()) {
        // simplified() folds runs of spaces and drops the newline, so a sum line splits into two
        // parts; a blank line gives one and is passed over.
        const QList<QByteArray> delen = sommen.readLine().simplified().split(' ');
        if (delen.size() != 2)
            continue;
        const QString naam = QString::fromUtf8(delen[1]);
        SCOPED_TRACE(naam.toStdString());
        const QByteArray inhoud = webbibliotheek(naam);
        ASSERT_FALSE(inhoud.isEmpty());
        EXPECT_EQ(QCryptographicHash::hash(inhoud, QCryptographicHash::Sha256).toHex(), delen[0]);
        gezien << naam;
    }
    gezien.sort();
    QStringList namen = webbibliotheeknamen();
    namen.sort();
    EXPECT_EQ(gezien, namen);
    EXPECT_TRUE(webbibliotheek(QStringLiteral("vragenlijst.js")).isEmpty());
}
