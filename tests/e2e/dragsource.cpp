// A small second program for the end-to-end tests: a window that starts a
// file drag (XDND) when the left button is pressed on it. Each argument is a
// file's path, or a URL already encoded ("file:///tmp/%FF%FEinv.exe"),
// which goes out byte for byte, as file managers send names that are not UTF-8.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

class DragSource final : public QWidget
{
public:
    explicit DragSource(QByteArray uriList)
        : m_uriList(std::move(uriList))
    {
        setWindowTitle(QStringLiteral("Quarvel drag source"));
        resize(120, 120);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("text/uri-list"), m_uriList);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

private:
    QByteArray m_uriList;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QByteArray uriList;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        uriList += arg.startsWith("file:") ? arg : QUrl::fromLocalFile(QString::fromLocal8Bit(arg)).toEncoded();
        uriList += "\r\n";
    }
    DragSource window(uriList);
    window.move(0, 0);
    window.show();
    return app.exec();
}
