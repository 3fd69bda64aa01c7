/*
 * Walks through the pages reached from the "Info" tab and compares what they show with fixed
 * expectations. Links are checked through a recording opener, which lists the addresses instead of
 * opening them, and the help pages through the colours of their dots. The last test needs no app
 * and checks the conversion of typed addresses alone.
 */
#include "support/ScreenTest.h"

class InfoTest : public QObject
{
    Q_OBJECT

private slots:
    void versionLabelTogglesAndStartsHiddenEachTime();
    void eachSpeciesShowsItsOwnValues();
    void addressesGoToTheSystem();
    void helpPagesSwipeWithTheirDots();
    void typedAddressesReachTheOtherAppWhole();
};

void InfoTest::versionLabelTogglesAndStartsHiddenEachTime()
{
    const QString facts =
        "applicationDPI: 160\nscreenDPI: 326\nscreenSize: 3.5391914360382715\nscreenX: 640 - screenY: 960";
    HouseholdApp app;
    QVERIFY(app.tap("Info").tap("Versione").shows(facts));
    QVERIFY(app.shows("Tobrelle n.d."));
    QVERIFY(!app.tap("Versione").shows(facts));
    // The third tap shows the facts again. Leaving the page in that state and coming back must
    // hide them.
    QVERIFY(!app.tap("Versione").tap("Termini e condizioni").tap("Indietro").shows(facts));
}

void InfoTest::eachSpeciesShowsItsOwnValues()
{
    HouseholdApp app;
    app.tap("Info").tap("Dati fisiologici");
    QSet<QString> temperatures;
    for (const QString &species : app.rows()) {
        QVERIFY(app.tap(species).shows(species));
        temperatures.insert(app.texts().filter("°C").value(0));
        // After going back no row may stay highlighted.
        QCOMPARE(app.tap("Indietro").selectedRows(), QStringList());
    }
    // Every species contributes its first text with "°C"; a page that kept the values of the one
    // before would leave fewer than three.
    QCOMPARE(temperatures.size(), 3);
}

void InfoTest::addressesGoToTheSystem()
{
    HouseholdApp app;
    app.tap("Info").tap("Link utili").tap("FNOVI").tap("FNOVI").tap("ENPA");
    app.back().tap("Contatti").tap("https://www.tobrelle.example");
    QCOMPARE(app.opener.opened, QStringList({"https://www.fnovi.it", "https://www.fnovi.it",
                                             "https://www.enpa.org", "https://www.tobrelle.example"}));
}

void InfoTest::helpPagesSwipeWithTheirDots()
{
    HouseholdApp app({320, 480});
    const auto dots = [&] {
        // Draws the dots as text, with "o" for the one in full colour, so ".o..." means the second
        // page.
        QString marks;
        for (const QQuickItem *item : app.items()) {
            if (item->objectName() == "dot")
                marks += item->property("color").value<QColor>().alpha() == 255 ? u'o' : u'.';
        }
        return marks;
    };
    const QQuickItem &screen = *app.tap("Info").tap("Istruzioni d'uso").navigator().activeView();
    QCOMPARE(dots(), "o....");
    // A vertical flick must not turn the page.
    app.drag(screen, {0, -100}, true);
    QCOMPARE(dots(), "o....");
    // Four swipes reach the fifth page, and one more has to stay there.
    for (const char *marks : {".o...", "..o..", "...o.", "....o", "....o"}) {
        app.drag(screen, {-150, 0}, true);
        QCOMPARE(dots(), marks);
    }
    app.back().tap("Istruzioni d'uso");
    QCOMPARE(dots(), "o....");
}

void InfoTest::typedAddressesReachTheOtherAppWhole()
{
    for (const QString typed : {"+39 06 *12#3", "a@b.example?cc=c", "100%25:x"}) {
        // Sent through the encoded form, as another app would receive it. An unescaped "#" or "?"
        // would end the path early, and "%25" would arrive as "%".
        const QUrl sent = QUrl::fromEncoded(AddressOpener::toUrl("tel:" + typed).toEncoded());
        QCOMPARE(sent.scheme() + u':' + sent.path(), "tel:" + typed);
    }
    QCOMPARE(AddressOpener::toUrl("https://www.iss.it").host(), "www.iss.it");
}

QTEST_MAIN(InfoTest)
#include "InfoTest.moc"
