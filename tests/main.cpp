#include "platform/look.h"

#include <QApplication>
#include <gtest/gtest.h>

/// For the leak sanitizer: the CUPS library loses a few bytes whenever it reads a printer's
/// details.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_ppdCacheCreateWithPPD";
}

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(scaling);
    const QApplication application(argc, argv);
    applyLook();
    return RUN_ALL_TESTS();
}
