#include "shell/Mausrad.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWheelEvent>

namespace {

class Empfaenger : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::Wheel)
            return QObject::event(e);
        winkel.append(static_cast<QWheelEvent*>(e)->angleDelta());
        e->accept();
        return true;
    }
    QList<QPoint> winkel;
};

QWheelEvent rad(QPoint pixel, QPoint winkel)
{
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), pixel, winkel, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                       false);
}

} // namespace

TEST(MausradTest, ANotchedWheelScrollsThreeTimesAsFarATouchpadAsBefore)
{
    Empfaenger empfaenger;
    {
        const Mausrad wache;
        auto kerbe = rad({}, {0, -120});
        QCoreApplication::sendEvent(&empfaenger, &kerbe);
        auto seitlich = rad({}, {120, 0});
        QCoreApplication::sendEvent(&empfaenger, &seitlich);
        auto touchpad = rad({0, -7}, {0, -56});
        QCoreApplication::sendEvent(&empfaenger, &touchpad);
        EXPECT_TRUE(kerbe.isAccepted());
    }
    auto danach = rad({}, {0, -120});
    QCoreApplication::sendEvent(&empfaenger, &danach);
    EXPECT_EQ(empfaenger.winkel, (QList<QPoint>{{0, -360}, {360, 0}, {0, -56}, {0, -120}}));
}
