// The bare floor the window's launch is measured against: a Qt window of the phone's size with
// one scene item. It writes the time to its first painted frame to standard error and ends once
// that frame is flushed, as the app does when timed.
#include "host-qt/FirstFlush.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace {
class FloorView : public QGraphicsView {
  public:
    FloorView(QGraphicsScene* scene, const QElapsedTimer& started)
        : QGraphicsView(scene), started_(started) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        QGraphicsView::paintEvent(event);
        if (!painted_) {
            painted_ = true;
            reportFirstFrameAndExitOnceFlushed("qt-floor", started_);
        }
    }

  private:
    const QElapsedTimer& started_;
    bool painted_ = false;
};
} // namespace

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    QGraphicsScene scene(0, 0, 375, 667);
    scene.addRect(20, 20, 120, 80, QPen(Qt::black), QBrush(QColor(252, 98, 119)));
    FloorView view(&scene, started);
    view.resize(375, 667);
    view.show();
    return QApplication::exec();
}
