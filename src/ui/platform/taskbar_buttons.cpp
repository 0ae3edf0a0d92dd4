#include "platform/taskbar_buttons.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <vector>

#include "platform/x11_display.h"

namespace {

// Window-manager hints by the names every X11 window manager knows them by.
constexpr char kStateAtomName[] = "_NET_WM_STATE";
constexpr char kSkipTaskbarAtomName[] = "_NET_WM_STATE_SKIP_TASKBAR";
constexpr uint32_t kStateRemove = 0;
constexpr uint32_t kStateAdd = 1;
constexpr uint32_t kSourceIsApplication = 1;

// The window manager reads the state of a window when it maps it, so a window not yet
// mapped gets the property itself (Qt keeps atoms it did not set when it maps); a
// mapped one asks the window manager, which owns the property from then on.
void ApplyTo(QWidget& window, bool shown) {
    xcb_connection_t* connection = x11::Connection();
    if (connection == nullptr) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = x11::Atom(connection, kStateAtomName);
    const xcb_atom_t skip = x11::Atom(connection, kSkipTaskbarAtomName);
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;

    std::vector<xcb_atom_t> atoms = x11::Property32(connection, id, state, XCB_ATOM_ATOM);
    std::erase(atoms, skip);
    if (!shown) atoms.push_back(skip);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = state;
    message.data.data32[0] = shown ? kStateRemove : kStateAdd;
    message.data.data32[1] = skip;
    message.data.data32[3] = kSourceIsApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

bool IsMainWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && widget->isWindow() && widget->windowType() == Qt::Window;
}

// Applies the choice to every main window as it is shown.
class TaskbarButtonKeeper : public QObject {
public:
    explicit TaskbarButtonKeeper(QObject* parent) : QObject(parent) {}
    bool shown = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !shown && IsMainWindow(watched))
            ApplyTo(*static_cast<QWidget*>(watched), shown);
        return false;
    }
};

TaskbarButtonKeeper* Keeper() {
    static TaskbarButtonKeeper* keeper = [] {
        auto* made = new TaskbarButtonKeeper(qApp);  // owned by the application
        qApp->installEventFilter(made);
        return made;
    }();
    return keeper;
}

}  // namespace

void ShowTaskbarButtons(bool shown) {
    if (x11::Connection() == nullptr) return;
    TaskbarButtonKeeper* keeper = Keeper();
    if (keeper->shown == shown) return;
    keeper->shown = shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (IsMainWindow(window) && window->isVisible()) ApplyTo(*window, shown);
}
