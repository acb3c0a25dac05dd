// The global of a window built on demand: nothing is built until the program
// reaches for the window, then exactly one; once destroyed it is null like a
// QPointer, and nothing brings it back until it is made due again.

#include "configurator_kit/FormOnDemand.h"

#include <QtTest>

namespace {

class CountedForm : public QWidget
{
public:
    static inline int built = 0;
    CountedForm() { ++built; }
};

} // namespace

class tst_FormOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void init() { CountedForm::built = 0; }
    void notDue();
    void builtWhenReachedFor();
    void destroyed();
    void dueAgain();
};

void tst_FormOnDemand::notDue()
{
    Kit::TFormOnDemand<CountedForm> form;
    QVERIFY(!form);
    QVERIFY(!form.Get());
    QVERIFY(!form.Created());
    form.Destroy();
    QCOMPARE(CountedForm::built, 0);
}

void tst_FormOnDemand::builtWhenReachedFor()
{
    Kit::TFormOnDemand<CountedForm> form;
    form.CreateOnDemand();
    QVERIFY(!form.Created());
    QCOMPARE(CountedForm::built, 0);

    // Each way of reaching for it builds it once.
    QVERIFY(!form->isVisible());
    CountedForm *first = form.Created();
    QVERIFY(first);
    QCOMPARE(CountedForm::built, 1);
    QWidget *asWidget = form;
    QCOMPARE(asWidget, first);
    QVERIFY(form);
    QCOMPARE(form.Get(), first);
    QCOMPARE(CountedForm::built, 1);
    form.Destroy();
}

void tst_FormOnDemand::destroyed()
{
    Kit::TFormOnDemand<CountedForm> form;
    form.CreateOnDemand();
    delete form.Get(); // as `delete Global` does
    QVERIFY(!form.Created());
    QVERIFY(!form);
    QCOMPARE(CountedForm::built, 1);

    // Destroy before it was built: it never is.
    form.CreateOnDemand();
    form.Destroy();
    QVERIFY(!form);
    QCOMPARE(CountedForm::built, 1);
}

void tst_FormOnDemand::dueAgain()
{
    Kit::TFormOnDemand<CountedForm> form;
    form.CreateOnDemand();
    QPointer<CountedForm> old = form.Get();
    // A new program start forgets the old form (it is left to its owner)
    // and builds a new one when reached for.
    form.CreateOnDemand();
    QVERIFY(!form.Created());
    QVERIFY(old);
    QVERIFY(form.Get() != old);
    QCOMPARE(CountedForm::built, 2);
    delete old;
    form.Destroy();
    QVERIFY(!form);
}

QTEST_MAIN(tst_FormOnDemand)
#include "tst_formondemand.moc"
