// An error that escapes the main block while the window is being built reaches the last-resort
// handler: its own message box, no window, exit code 1.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

TEST(LastResortTest, AnErrorWhileTheWindowIsBuiltIsReportedAndEndsTheProcess) {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(LAST_RESORT_PROBE), {});
  ASSERT_TRUE(probe.waitForFinished(30000));
  const QString errors = QString::fromUtf8(probe.readAllStandardError());
  EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(probe.exitCode(), 1);
  EXPECT_TRUE(errors.contains(QStringLiteral(
      "box [Application Error] [layout: the form has no field Edit9] critical=1 windows=0\n")))
      << errors.toStdString();
}

}  // namespace
