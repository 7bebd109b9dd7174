#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationDisplayName("Lumvex++");
    QMainWindow w;
    w.setWindowTitle("Tivolan");
    w.show();
    return app.exec();
}
