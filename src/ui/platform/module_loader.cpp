#include "platform/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <memory>
#include <string>

// Every path is relative to the program's folder; the build sets them.
#if !defined(TABLEWISE_INSTALLED_MODULE_DIR) || !defined(TABLEWISE_BUILD_ROOT) || !defined(TABLEWISE_BUILD_MODULE_DIR)
#error "the build names the module folders relative to the program"
#endif

namespace {

// A build tree is recognised by its cache, so an installed program never looks
// for modules in whatever folder happens to lie where the build tree was.
const char* const kBuildTreeMark = "CMakeCache.txt";

QStringList ModuleFolders() {
    if (QCoreApplication::instance() == nullptr) return {};
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders{QDir::cleanPath(program.filePath(QStringLiteral(TABLEWISE_INSTALLED_MODULE_DIR)))};
    const QDir buildRoot(program.filePath(QStringLiteral(TABLEWISE_BUILD_ROOT)));
    if (QFileInfo::exists(buildRoot.filePath(kBuildTreeMark)))
        folders << QDir::cleanPath(program.filePath(QStringLiteral(TABLEWISE_BUILD_MODULE_DIR)));
    return folders;
}

std::unique_ptr<QLibrary> LoadFromFolders(const ModuleUse& module) {
    // The reason given is the first folder's: the installed one, or the build tree's.
    QString firstFailure;
    for (const QString& folder : ModuleFolders()) {
        const QString file = folder + "/lib" + module.name + ".so";
        QString failure = file + " is missing";
        if (QFileInfo::exists(file)) {
            auto library = std::make_unique<QLibrary>(file);
            if (library->load()) return library;
            failure = library->errorString();
        }
        if (firstFailure.isEmpty()) firstFailure = failure;
    }
    if (firstFailure.isEmpty()) firstFailure = QStringLiteral("the program's folder is unknown");
    qCritical("%s cannot be loaded, so %s (%s)", module.what, module.withoutIt, qPrintable(firstFailure));
    return nullptr;
}

QLibrary* Load(const ModuleUse& module) {
    // Loaded modules stay loaded for the rest of the run: their code may be running.
    // A module that failed is remembered too, so it is reported once.
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    auto found = loaded.find(module.name);
    if (found == loaded.end()) found = loaded.emplace(module.name, LoadFromFolders(module)).first;
    return found->second.get();
}

}  // namespace

QFunctionPointer ResolveModuleSymbol(const ModuleUse& module, const char* symbol) {
    QLibrary* library = Load(module);
    return library ? library->resolve(symbol) : nullptr;
}
