/*
 * Checks the sound effects and the manager that plays them, in three groups. The first reads every
 * clip resource as raw bytes and as a loaded TWaveClip, and checks its canonical 8-bit PCM header,
 * its exact length, its silent ends and its peak level. The second times each play operation of
 * TSoundManager against its clip's length. It uses a switch lambda in the fixture that counts how
 * often the manager asks whether sound is on. The third sends real widget input from inside a
 * waited sound, through a timer queued just before the wait, and checks that the input is held
 * back and then delivered whole while painting goes on.
 */
#include "shell/sound/sound_manager.h"
#include "shell/sound/wave_clip.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <QtEndian>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// --- the clips --------------------------------------------------------------------

struct TClipFormat {
    // Resource name under :/sounds/, also the case's printed name and the key passed to ClipLength
    // and LoadSoundResource.
    const char* Name;
    int Channels;
    int SampleRate;
    // Clip length in milliseconds, from which ExpectedFrames derives the frame count.
    int Millis;
};

// Names the case in the test's listing, where a raw dump of its bytes would change from
// build to build.
void PrintTo(const TClipFormat& format, std::ostream* out) { *out << format.Name; }

const TClipFormat ClipFormats[] = {
    {"SHUFFLE", 1, 22050, 780}, {"DEAL", 1, 22050, 210},     {"OPEN", 2, 22050, 2170},
    {"JESTER", 1, 22050, 4930}, {"STOCK", 1, 22050, 230},    {"UNDO", 1, 11025, 90},
    {"AUTOPLAY", 1, 22254, 220}, {"RESTART", 1, 22050, 1150}, {"WIN_SND", 1, 22050, 8540},
};

// rate × seconds to the sample, an exact half rounded up
qint64 ExpectedFrames(const TClipFormat& format) {
    // Rounds to nearest by adding half the divisor before the integer division: for UNDO, 11025 ×
    // 90 = 992250, plus 500 is 992750, giving 992 frames; for AUTOPLAY, 22254 × 220 = 4895880
    // gives 4896.
    return (qint64{format.SampleRate} * format.Millis + 500) / 1000;
}

constexpr int PcmFormatTag = 1;
// The standard RIFF/WAVE header with a 16-byte fmt chunk directly followed by the data chunk,
// which is what fixes the offsets read below.
constexpr int CanonicalHeaderSize = 44;
constexpr int SilenceLevel = 128;     // the midpoint of unsigned 8-bit samples
constexpr int QuietestPeak = 16;      // below this a clip would be all but inaudible
constexpr int LoudestPeak = 112;      // above this it is harsh or clipped

class SoundClipTest : public testing::TestWithParam<TClipFormat> {};

TEST_P(SoundClipTest, HasItsChannelsRateEightBitsAndExactLength) {
    const TClipFormat& expected = GetParam();
    QFile file(QStringLiteral(":/sounds/") + expected.Name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), CanonicalHeaderSize);
    const char* header = bytes.constData();
    // WAVE header fields are little-endian; each lambda reads a 16- or 32-bit field at a byte
    // offset.
    const auto u16 = [header](int at) { return qFromLittleEndian<quint16>(header + at); };
    const auto u32 = [header](int at) { return qFromLittleEndian<quint32>(header + at); };

    const qint64 frames = ExpectedFrames(expected);
    EXPECT_EQ(bytes.left(4), "RIFF");
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    // Offsets 20 to 34 are the fmt chunk: format tag, channels, rate, byte rate, block align and
    // bits per sample.
    EXPECT_EQ(u16(20), PcmFormatTag);
    EXPECT_EQ(u16(22), expected.Channels);
    EXPECT_EQ(u32(24), quint32(expected.SampleRate));
    // With one byte per 8-bit sample, the byte rate is rate times channels and a frame is one byte
    // per channel.
    EXPECT_EQ(u32(28), quint32(expected.SampleRate * expected.Channels));  // bytes per second
    EXPECT_EQ(u16(32), expected.Channels);                                  // bytes per frame
    EXPECT_EQ(u16(34), 8);
    EXPECT_EQ(bytes.mid(36, 4), "data");
    // The data size and the whole file size both follow from the frame count, so any extra bytes
    // after the data fail the size check.
    EXPECT_EQ(u32(40), quint32(frames * expected.Channels));
    EXPECT_EQ(bytes.size(), CanonicalHeaderSize + frames * expected.Channels);

    // ClipLength is expected to round up to whole milliseconds: for UNDO, 992 × 1000 = 992000,
    // plus 11024 is 1003024, which divided by 11025 gives 90 ms.
    const milliseconds length{(frames * 1000 + expected.SampleRate - 1) / expected.SampleRate};
    EXPECT_EQ(TSoundManager::ClipLength(expected.Name), length);
}

TEST_P(SoundClipTest, StartsAndEndsInSilenceAtAModerateLevel) {
    // The parsed clip's Samples hold only the data chunk, so index 0 is the first channel of the
    // first frame.
    const std::optional<TWaveClip> clip = LoadSoundResource(GetParam().Name);
    ASSERT_TRUE(clip);
    const QByteArray& samples = clip->Samples;
    const int channels = clip->Channels;
    // The first and last frames are checked channel by channel; for the two-channel OPEN clip that
    // is two bytes at each end.
    for (int c = 0; c < channels; ++c) {
        EXPECT_EQ(quint8(samples[c]), SilenceLevel) << "a click at the start";
        EXPECT_EQ(quint8(samples[samples.size() - channels + c]), SilenceLevel) << "a click at the end";
    }
    int peak = 0;
    // The peak is the largest distance of any sample from the 128 midpoint, over all channels; a
    // sample of 0 gives 128 and one of 255 gives 127, and both exceed LoudestPeak.
    for (const char sample : samples) peak = std::max(peak, std::abs(int(quint8(sample)) - SilenceLevel));
    EXPECT_GE(peak, QuietestPeak);
    EXPECT_LE(peak, LoudestPeak);
}

// The name generator makes each case read as its clip name, such as
// EveryEffect/SoundClipTest.StartsAndEndsInSilenceAtAModerateLevel/UNDO, instead of an index.
INSTANTIATE_TEST_SUITE_P(EveryEffect, SoundClipTest, testing::ValuesIn(ClipFormats),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SoundClipLength, IsZeroForANameThatIsNoSound) {
    // An unknown name yields a zero length rather than a failure, which is why the timing tests
    // assert a positive length first.
    EXPECT_EQ(TSoundManager::ClipLength(QStringLiteral("NOSUCHSOUND")), 0ms);
}

// --- the sound switch and the waiting rule --------------------------------------

class SoundManagerTest : public testing::Test {
protected:
    // Times one operation through a member pointer on the steady clock; duration_cast truncates,
    // so a 90.9 ms wait reads as 90 ms and still meets a 90 ms clip.
    milliseconds Timed(void (TSoundManager::*operation)()) {
        const auto start = Clock::now();
        (Sounds.*operation)();
        return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    }

    // Declared before Sounds, so both exist when the manager is built; the lambda reads SoundOn at
    // each call, letting tests flip it between operations.
    bool SoundOn = true;
    int SwitchReads = 0;
    TSoundManager Sounds{[this] {
        ++SwitchReads;
        return SoundOn;
    }};
};

TEST_F(SoundManagerTest, WithSoundOffNoOperationWaitsAndEachAsksTheSwitch) {
    // The shortest sound any operation could wait for; the whole silent run must beat it.
    const milliseconds shortestWaitedClip = TSoundManager::ClipLength(QStringLiteral("UNDO"));
    // A zero length for a renamed clip would make the time bound below impossible, so it is caught
    // here instead.
    ASSERT_GT(shortestWaitedClip, 0ms);
    SoundOn = false;
    const auto start = Clock::now();
    Sounds.PlayShuffle();
    Sounds.PlayDeal();
    Sounds.PlayOpen();
    Sounds.PlayJester();
    Sounds.PlayStock();
    Sounds.PlayUndo();
    Sounds.PlayAutoplay();
    Sounds.PlayAutoplayAsync();
    Sounds.PlayRestart();
    Sounds.PlayWin();
    EXPECT_LT(Clock::now() - start, shortestWaitedClip);
    // Ten calls and ten reads: the switch is read once per operation, the async one included.
    EXPECT_EQ(SwitchReads, 10);
}

struct TOperationCase {
    const char* Operation;
    void (TSoundManager::*Play)();
    const char* Clip;
    // True when the operation blocks until its clip ends; false when it must return within half
    // the clip's length.
    bool Waits;
};

// The long waited clips (SHUFFLE, RESTART) are left out to keep the run short.
const TOperationCase OperationCases[] = {
    {"PlayUndo", &TSoundManager::PlayUndo, "UNDO", true},
    {"PlayDeal", &TSoundManager::PlayDeal, "DEAL", true},
    {"PlayStock", &TSoundManager::PlayStock, "STOCK", true},
    {"PlayAutoplay", &TSoundManager::PlayAutoplay, "AUTOPLAY", true},
    {"PlayAutoplayAsync", &TSoundManager::PlayAutoplayAsync, "AUTOPLAY", false},
    {"PlayOpen", &TSoundManager::PlayOpen, "OPEN", false},
    {"PlayJester", &TSoundManager::PlayJester, "JESTER", false},
    {"PlayWin", &TSoundManager::PlayWin, "WIN_SND", false},
};

TEST_F(SoundManagerTest, WithSoundOnWaitingOperationsLastTheirClipAndTheOthersReturnAtOnce) {
    for (const TOperationCase& operation : OperationCases) {
        // PlayAutoplayAsync is measured against the same AUTOPLAY clip as PlayAutoplay, so the
        // pair shows that only the async form returns early.
        const milliseconds clip = TSoundManager::ClipLength(operation.Clip);
        ASSERT_GT(clip, 0ms) << operation.Clip;
        const milliseconds took = Timed(operation.Play);
        // OPEN lasts about 2170 ms, so PlayOpen must return within about 1085 ms.
        if (operation.Waits)
            EXPECT_GE(took, clip) << operation.Operation;
        else
            EXPECT_LT(took, clip / 2) << operation.Operation;
    }
}

TEST_F(SoundManagerTest, TurningSoundOffBetweenCallsTakesEffectAtTheNextCall) {
    const milliseconds undo = TSoundManager::ClipLength(QStringLiteral("UNDO"));
    // The sequence is on, off, on again. The switch is read at each call, not once when the
    // manager is built, so only the middle call returns early.
    EXPECT_GE(Timed(&TSoundManager::PlayUndo), undo);
    SoundOn = false;
    EXPECT_LT(Timed(&TSoundManager::PlayUndo), undo);
    SoundOn = true;
    EXPECT_GE(Timed(&TSoundManager::PlayUndo), undo);
    EXPECT_EQ(SwitchReads, 3);
}

TEST(SoundManagerAccessor, HoldsTheManagerItIsGiven) {
    TSoundManager sounds{[] { return false; }};
    SetSoundManager(&sounds);
    EXPECT_EQ(SoundManager(), &sounds);
    // Clearing the global before sounds goes out of scope leaves no later test holding a pointer
    // to a destroyed manager.
    SetSoundManager(nullptr);
    EXPECT_EQ(SoundManager(), nullptr);
}

// --- input during a wait ------------------------------------------------------------

// Notes every piece of user input that reaches it, and its paints.
class TInputRecorder : public QWidget {
public:
    // Event types in arrival order, so tests can compare the whole sequence with and without a
    // wait.
    std::vector<QEvent::Type> Input;
    int Paints = 0;

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Close:
            Input.push_back(event->type());
            break;
        default:
            break;
        }
        // Every event still goes on to QWidget::event, so recording never changes how the widget
        // handles it, such as a close hiding it.
        return QWidget::event(event);
    }
    // Counting paints lets a test see that repainting still happens while input is held.
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

class SoundWaitInputTest : public testing::Test {
protected:
    SoundWaitInputTest() {
        // The Ctrl+Z shortcut lets a test check that a held key combination triggers its action
        // once, not twice, after the wait.
        Undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QObject::connect(&Undo, &QAction::triggered, [this] { ++UndoTriggered; });
        // Added to Window, the action's shortcut is live while Window is active.
        Window.addAction(&Undo);
        auto* layout = new QVBoxLayout(&Window);  // owned by the window
        layout->addWidget(&Left);
        layout->addWidget(&Right);
        Window.resize(200, 200);
        Window.show();
        Window.activateWindow();
        // Key events reach only the active window, so the fixture waits for activation before any
        // test sends keys.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    void SendEveryKindOfInput() {
        QTest::mouseClick(&Left, Qt::LeftButton);
        QTest::keyClick(&Left, Qt::Key_A);
        QTest::keyClick(&Left, Qt::Key_Z, Qt::ControlModifier);
        const QPointF at = QRectF(Left.rect()).center();
        // The wheel event is posted, not sent, so it waits in the queue until the processEvents
        // call below delivers it.
        QCoreApplication::postEvent(&Left, new QWheelEvent(at, Left.mapToGlobal(at), QPoint(), QPoint(0, 120),
                                                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                                           false));
        QTest::keyClick(&Left, Qt::Key_Space);
        QCoreApplication::processEvents();
    }

    // Runs the step from inside the wait of a waited sound.
    void DuringUndoSound(const std::function<void()>& step) {
        // The zero-delay timer has to be queued before PlayUndo, which does not return until its
        // clip ends; the step then runs inside that wait.
        QTimer::singleShot(0, step);
        Sounds.PlayUndo();
    }

    // Window is declared before the child widgets and the action, so it is destroyed after them;
    // Left and Right detach from it in their own destructors, and Window does not delete them a
    // second time.
    QWidget Window;
    TInputRecorder Left;
    TInputRecorder Right;
    QAction Undo;
    int UndoTriggered = 0;
    // The switch always reads on, so PlayUndo always waits for its clip.
    TSoundManager Sounds{[] { return true; }};
};

// Input during a wait is held back and then arrives whole and in order, just as it
// would have without the wait; the screen keeps painting meanwhile.
TEST_F(SoundWaitInputTest, InputSentDuringTheWaitArrivesAfterItInItsOrderWhilePaintingGoesOn) {
    // A first run with no wait gives the order of events the widget should see.
    SendEveryKindOfInput();
    const std::vector<QEvent::Type> withoutWait = Left.Input;
    ASSERT_FALSE(withoutWait.empty());
    EXPECT_EQ(UndoTriggered, 1);

    Left.Input.clear();
    UndoTriggered = 0;
    int paintsBefore = 0;
    std::vector<QEvent::Type> duringWait;
    DuringUndoSound([&] {
        // The paint count is taken inside the step, so paints from showing the window are not
        // counted.
        paintsBefore = Left.Paints;
        // Requests a repaint, which must be delivered during the wait even though input is held.
        Left.update();
        SendEveryKindOfInput();
        duringWait = Left.Input;
    });
    const int paintsDuringWait = Left.Paints - paintsBefore;
    // An empty record from inside the step shows that the input was held back, not just handled
    // late within the step.
    EXPECT_TRUE(duringWait.empty());
    EXPECT_GT(paintsDuringWait, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Left.Input, withoutWait);
    // Ctrl+Z, held and replayed, triggers the undo action exactly once.
    EXPECT_EQ(UndoTriggered, 1);
}

// Five quick presses during one wait are five presses after it, each in turn.
TEST_F(SoundWaitInputTest, QuickKeysDuringAWaitAreAllDelivered) {
    DuringUndoSound([&] {
        for (int i = 0; i < 5; ++i) QTest::keyClick(&Left, Qt::Key_Space);
    });
    QCoreApplication::processEvents();
    // Each keyClick gives one press and one release; counting presses gives 5 only when none is
    // lost or merged.
    EXPECT_EQ(std::count(Left.Input.begin(), Left.Input.end(), QEvent::KeyPress), 5);
}

// A close request cannot wait: during a wait it is refused, and the window stays.
TEST_F(SoundWaitInputTest, ACloseRequestDuringTheWaitIsRefused) {
    DuringUndoSound([&] { Left.close(); });
    QCoreApplication::processEvents();
    // Had the close gone through, Left would be hidden.
    EXPECT_TRUE(Left.isVisible());
}

TEST_F(SoundWaitInputTest, AReleaseWhosePressCameBeforeTheWaitArrivesAfterIt) {
    QWindow* window = Window.windowHandle();
    // QTest's window-level mouse functions take window coordinates, so each widget's centre is
    // mapped through global coordinates into the window.
    const auto centre = [window](const QWidget& widget) {
        return window->mapFromGlobal(widget.mapToGlobal(widget.rect().center()));
    };
    // Pressing through the QWindow uses Qt's own routing, which sends the later release to the
    // widget that got the press.
    QTest::mousePress(window, Qt::LeftButton, {}, centre(Left));
    ASSERT_EQ(Left.Input, std::vector{QEvent::MouseButtonPress});

    DuringUndoSound([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, centre(Left)); });
    EXPECT_EQ(Left.Input.size(), 1u) << "the release came during the wait";
    QCoreApplication::processEvents();
    EXPECT_EQ(Left.Input, (std::vector{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));

    // The press and release stayed paired, so the next click goes where it is aimed.
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(Right));
    // Had the release been lost, the press's grab would send this click to Left instead of Right.
    EXPECT_EQ(Right.Input, (std::vector{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
    EXPECT_EQ(Left.Input.size(), 2u);
}

}  // namespace
