// The yardstick for the program's start-up: a bare window of the main
// window's size with one plot-sized child that shows an image, and nothing
// else (no text, no icon, no style drawing beyond the background).
#pragma once

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

class LeeresBild : public QWidget {
public:
    explicit LeeresBild(QWidget* eltern) : QWidget(eltern), bild_(380, 380, QImage::Format_RGB32)
    {
        bild_.fill(Qt::white);
        setGeometry(586, 203, 380, 380);
    }

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        QPainter maler(this);
        maler.drawImage(ereignis->rect(), bild_, ereignis->rect());
    }

private:
    QImage bild_;
};

class LeeresFenster : public QWidget {
public:
    LeeresFenster()
    {
        setFixedSize(980, 595);
        new LeeresBild(this);
    }
    bool gemalt = false;

protected:
    void paintEvent(QPaintEvent*) override { gemalt = true; }
};
