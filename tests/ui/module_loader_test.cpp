/*
 * Checks that ResolveModuleSymbol returns entry points from the built modules and null for unknown
 * entries or for a module that cannot be found. It also checks that a missing module produces
 * exactly one critical log line. During a resolve, CaptureMessage is installed as Qt's message
 * handler and appends critical messages to whatever list capturedMessages points at.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/module_loader.h"

namespace {

// Points at the test's local list only while its handler is installed, and is null otherwise, so
// critical messages at other times are dropped.
QStringList* capturedMessages = nullptr;

void CaptureMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (capturedMessages != nullptr && type == QtCriticalMsg) capturedMessages->append(message);
}

TEST(ModuleLoaderTest, FindsTheBuiltModulesAndAnswersNullForAnythingElse) {
    EXPECT_NE(ResolveModuleSymbol(kAudioModule, "tablewise_play_sound"), nullptr);
    EXPECT_NE(ResolveModuleSymbol(kAudioModule, "tablewise_release_sound"), nullptr);
    EXPECT_NE(ResolveModuleSymbol(kMagickModule, "tablewise_decode_picture"), nullptr);
    EXPECT_EQ(ResolveModuleSymbol(kAudioModule, "no_such_entry"), nullptr);
}

// A missing module is told once, in one line that says what the player goes without.
TEST(ModuleLoaderTest, AMissingModuleIsReportedOnceAndAnswersNull) {
    constexpr ModuleUse kMissing{"tablewise_nothing", "the nothing module", "nothing happens"};
    QStringList messages;
    capturedMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    const QFunctionPointer first = ResolveModuleSymbol(kMissing, "tablewise_play_sound");
    const QFunctionPointer second = ResolveModuleSymbol(kMissing, "tablewise_release_sound");
    // The old handler comes back and the pointer is cleared before any expectation runs, so
    // nothing writes into the local list after the test leaves it.
    qInstallMessageHandler(previous);
    capturedMessages = nullptr;

    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("the nothing module cannot be loaded, so nothing happens (")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("libtablewise_nothing.so is missing)")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains('\n'));
}

}  // namespace
