#include "Vcl/LastResort.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "System/Cp932.h"
#include "System/SysUtils.h"

namespace vcl {

namespace {

// The message of the error being handled, as Unicode.
QString UncaughtMessage() {
  const std::exception_ptr error = std::current_exception();
  if (!error) return QStringLiteral("The program was ended by an internal error.");
  try {
    std::rethrow_exception(error);
  } catch (const sys::Exception& e) {
    return sys::ToUnicode(e.Message());
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
  }
  return QStringLiteral("An error of unknown kind was not handled.");
}

[[noreturn]] void ReportAndEnd() {
  const QString message = UncaughtMessage();
  std::fprintf(stderr, "Application Error: %s\n", message.toUtf8().constData());
  std::fflush(stderr);
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), message,
                    QMessageBox::Ok);
    box.exec();
  }
  // Ends without unwinding or running destructors: the state that failed is not to be trusted.
  std::_Exit(1);
}

}  // namespace

void InstallLastResortHandler() {
  std::set_terminate(&ReportAndEnd);
}

}  // namespace vcl
