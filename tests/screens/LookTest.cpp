/*
 * Draws skins and row renderers on their own in a small window and compares pixels and geometry
 * with fixed values. The tests share the engine, the window and the item on show: show() builds an
 * item from QML text and replaces the one before, find() walks its tree, and pixel() grabs the
 * window afresh for each colour. Qt Test runs initTestCase() before the tests, which need its
 * import path, icons and window size.
 */
#include "platform/controls/IconProvider.h"
#include "skins/SkinMath.h"
#include "support/App.h"

#include <QQmlComponent>

/// The renderers and skins on their own, judged by what they draw.
class LookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rowsFormOneRoundedBox();
    void rowColours();
    void checkMarkShowsOnlyWhileSelected();
    void valueColumn();
    void pageDots();

private:
    /// Shows the QML in a black window of 200 by 200.
    QQuickItem &show(const QByteArray &qml);
    QQuickItem &showRows(int count, const QByteArray &delegate);
    QList<QQuickItem *> find(const std::function<bool(const QQuickItem *)> &wanted) const;
    QColor pixel(int x, int y) { return m_window.grabWindow().pixelColor(x, y); }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    // Declared last and so destroyed first, before the window that holds the item and the engine
    // that made it.
    std::unique_ptr<QQuickItem> m_item;
};

void LookTest::initTestCase()
{
    m_engine.addImportPath(":/qt/qml");
    m_engine.addImageProvider("icon", new IconProvider(":/assets/icons"));
    // Black is the colour that rowsFormOneRoundedBox() expects to see where a corner is cut away.
    m_window.setColor(Qt::black);
    m_window.resize(200, 200);
    m_window.show();
}

QQuickItem &LookTest::show(const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Tobrelle\n" + qml, {});
    // The new item is created before reset() deletes the old one. References from an earlier
    // show() or showRows() dangle from here on.
    m_item.reset(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(m_window.contentItem())}})));
    if (!m_item)
        qFatal("%s", qPrintable(component.errorString()));
    // Grabbing renders a frame, so the layout has settled before a caller measures anything.
    m_window.grabWindow();
    return *m_item;
}

QQuickItem &LookTest::showRows(int count, const QByteArray &delegate)
{
    return show("RoundedListSkin { scrolls: false; width: 200; height: 200; model: "
                + QByteArray::number(count) + "; delegate: " + delegate + " }");
}

QList<QQuickItem *> LookTest::find(const std::function<bool(const QQuickItem *)> &wanted) const
{
    // The list serves as its own queue: children are appended while the index moves on, which
    // gives breadth-first order. An index survives the list's growth, where an iterator would not.
    QList<QQuickItem *> all{m_item.get()};
    for (qsizetype i = 0; i < all.size(); ++i)
        all += all[i]->childItems();
    // isVisible() is also false below a hidden parent, so a count of the result is a count of what
    // is shown.
    all.removeIf([&](const QQuickItem *item) { return !item->isVisible() || !wanted(item); });
    return all;
}

void LookTest::rowsFormOneRoundedBox()
{
    const auto corners = [this] {
        QStringList rounded;
        for (const QQuickItem *row : find(App::isControl)) {
            const QRect place = sceneRect(*row).toRect();
            // The probe sits one pixel in from the left edge and one from the top or bottom, where
            // a rounded corner lets the window through. A lone row gives "topbottom", a middle row
            // "".
            const auto isCut = [&](int y) { return pixel(place.left() + 1, y) == Qt::black; };
            rounded.append(QString(isCut(place.top() + 1) ? "top" : "")
                           + (isCut(place.bottom() - 1) ? "bottom" : ""));
        }
        return rounded;
    };
    showRows(1, "RoundedIconItemRenderer {}");
    QCOMPARE(corners(), {"topbottom"});
    QQuickItem &list = showRows(3, "Value1ItemRenderer {}");
    QCOMPARE(corners(), QStringList({"top", "", "bottom"}));

    const auto rows = find(App::isControl);
    // One pixel stays free at either side: 1 + 198 + 1 = 200.
    QCOMPARE(sceneRect(*rows[0]), QRectF(1, 6, 198, 52));
    QCOMPARE(sceneRect(*rows[1]).top(), sceneRect(*rows[0]).bottom());
    list.setEnabled(false);
    QCOMPARE(list.opacity(), 0.5);
}

void LookTest::rowColours()
{
    // Adds up the differences of the three channels, so a gradient may be off by 5 in total.
    const auto near = [](QColor seen, QColor wanted) {
        return std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green())
                   + std::abs(seen.blue() - wanted.blue())
               < 6;
    };
    showRows(3, R"(RoundedIconItemRenderer {
        selected: index === 2
        rowStyle: RowStyle {
            alternatingItemColors: ["red", "blue"]; selectionColor: "#6496C8"; downColor: "lime"
            borderStyle: "rounded"; cornerRadius: 14
        }
    })");
    QCOMPARE(pixel(100, 30), Qt::red);
    QCOMPARE(pixel(100, 80), Qt::blue);
    // With rows 52 high from y = 6, the third covers y = 110 to 161, so these probes hit its first
    // and last line. The selection colour runs from (100, 150, 200) down to 0.8 of that, (80, 120,
    // 160).
    QVERIFY(near(pixel(100, 110), {100, 150, 200}));
    QVERIFY(near(pixel(100, 161), {80, 120, 160}));
    // Fractions are cut, not rounded: 101 * 0.8 = 80.8 becomes 80.
    QCOMPARE(SkinMath().darkened({101, 100, 255}), QColor(80, 80, 204));

    QTest::mousePress(&m_window, Qt::LeftButton, {}, {100, 130});
    // The pressed row is also the selected one, so the down colour has to win. QML's "lime" and
    // Qt::green are both (0, 255, 0).
    QTRY_VERIFY(near(pixel(100, 110), Qt::green));
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, {100, 130});
}

void LookTest::checkMarkShowsOnlyWhileSelected()
{
    const auto marks = [this] {
        return find([](const QQuickItem *item) { return item->objectName() == "decorator"; });
    };
    showRows(2, "CheckedItemRenderer { selected: index === 1 }");
    QCOMPARE(marks().size(), 1);
    find(App::isControl).last()->setProperty("selected", false);
    QCOMPARE(marks().size(), 0);
}

void LookTest::valueColumn()
{
    showRows(1, R"(Value1ItemRenderer { text: "Titolo"; valueLabel: "7" })");
    QQuickItem &row = *find(App::isControl).first();
    const QQuickItem &value =
        *find([](const QQuickItem *item) { return item->property("text") == "7"; }).first();
    const qreal margin = sceneRect(row).right() - row.property("rightPadding").toReal();
    // A short value ends exactly at the row's right padding. A long one is cut off before it,
    // until the row is wide enough.
    QCOMPARE(sceneRect(value).left() + value.implicitWidth(), margin);

    row.setProperty("valueLabel", "un valore un po' lungo");
    QVERIFY(value.property("truncated").toBool() && sceneRect(value).right() < margin);
    row.setWidth(600);
    QVERIFY(!value.property("truncated").toBool());

    const QVariant colour = value.property("color");
    row.setEnabled(false);
    QCOMPARE(value.property("color"), QColor(0xCCCCCC));
    row.setEnabled(true);
    QCOMPARE(value.property("color"), colour);
}

void LookTest::pageDots()
{
    const auto dots = [this] {
        return find([](const QQuickItem *item) { return item->objectName() == "dot"; });
    };
    QQuickItem &list = show(
        "PagedListSkin { width: 200; height: 200; model: 5; delegate: Item { width: 200; height: 200 } }");
    // Five dots of 8 at a pitch of 16 take 72 pixels, so centring starts them at (200 - 72) / 2 =
    // 64 and the last at 64 + 4 * 16 = 128.
    QCOMPARE(sceneRect(*dots().first()), QRectF(64, 180, 8, 8));
    QCOMPARE(sceneRect(*dots().last()), QRectF(128, 180, 8, 8));
    list.setProperty("verticalScrollPolicy", "on");
    QTRY_COMPARE(sceneRect(*dots().last()), QRectF(180, 128, 8, 8));

    const SkinMath math;
    // The offset is rounded to the nearest page: 2.4 gives 2, 2.5 gives 3, -0.6 gives -1. A page
    // size of 0 gives page 0.
    QCOMPARE(QList({math.pageAt(240, 100), math.pageAt(250, 100), math.pageAt(-60, 100), math.pageAt(9, 0)}),
             QList({2, 3, -1, 0}));
}

QTEST_MAIN(LookTest)
#include "LookTest.moc"
