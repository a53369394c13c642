// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/Translation.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <map>
#include <memory>

#include "scores/ProgramPath.h"

#ifndef QUENLOW_CATALOGUE_FOLDER
#error "the build says where the installed catalogues lie, relative to the program's folder"
#endif

// Outside every namespace: the resource's registration function lives in the global one.
static void RegisterCatalogues() {
  Q_INIT_RESOURCE(translations);
}

namespace quenlow {
namespace {

// The game's own language, as Qt's catalogues name it.
constexpr const char* kOwnLanguageForQt = "zh_CN";

QString InstalledFolder() {
  const QString program = QString::fromStdString(ProgramFile());
  const qsizetype slash = program.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return {};
  return program.left(slash + 1) + QStringLiteral(QUENLOW_CATALOGUE_FOLDER);
}

// A catalogue file, mapped rather than read: only the pages a lookup touches are loaded. Empty
// when the file is not there.
struct MappedFile {
  std::unique_ptr<QFile> File;
  QByteArrayView Bytes;
};

MappedFile Map(const QString& path) {
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::ReadOnly) || file->size() <= 0) return {};
  const uchar* bytes = file->map(0, file->size());
  if (bytes == nullptr) return {};
  const qsizetype size = static_cast<qsizetype>(file->size());
  return {std::move(file), QByteArrayView(bytes, size)};
}

// The files opened so far, each once, and kept mapped while the game runs.
class Shelf {
 public:
  Shelf() { RegisterCatalogues(); }
  QByteArrayView Game(const LanguageCode& language) {
    const QString name = QStringLiteral("quenlow_%1.qm").arg(QString::fromStdString(language));
    return Find(name, [&] {
      MappedFile installed = Map(InstalledFolder() + QLatin1Char('/') + name);
      return installed.File != nullptr ? std::move(installed)
                                       : Map(QStringLiteral(":/translations/") + name);
    });
  }
  QByteArrayView Toolkit(const QString& language) {
    const QString name = QStringLiteral("qtbase_%1.qm").arg(language);
    return Find(name, [&] {
      return Map(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + name);
    });
  }
  // The aliases and the fallback, built in beside the catalogues.
  LanguageRules Rules() const {
    QFile aliases(QStringLiteral(":/translations/ALIASES"));
    if (!aliases.open(QIODevice::ReadOnly)) return LanguageRules();
    return ReadLanguageRules(aliases.readAll().toStdString());
  }

 private:
  template <typename OpenFile>
  QByteArrayView Find(const QString& name, OpenFile openFile) {
    auto found = files_.find(name);
    if (found == files_.end()) found = files_.emplace(name, openFile()).first;
    return found->second.Bytes;
  }
  std::map<QString, MappedFile> files_;
};

Shelf& Files() {
  static Shelf shelf;
  return shelf;
}

const LanguageRules& Rules() {
  static const LanguageRules rules = Files().Rules();
  return rules;
}

bool HasGameCatalogue(const LanguageCode& language) {
  return !Files().Game(language).isEmpty();
}

// A catalogue in use: the translator reads from the mapped file it was loaded from.
std::unique_ptr<QTranslator> Load(QByteArrayView bytes) {
  auto translator = std::make_unique<QTranslator>();
  const auto* data = reinterpret_cast<const uchar*>(bytes.data());
  if (bytes.isEmpty() || !translator->load(data, static_cast<int>(bytes.size()))) return nullptr;
  return translator;
}

struct InUse {
  std::unique_ptr<QTranslator> Chosen;    // none in the game's own language
  std::unique_ptr<QTranslator> Fallback;  // for the phrases the chosen one lacks
  std::unique_ptr<QTranslator> Toolkit;   // Qt's own texts
};

InUse& Catalogues() {
  static InUse inUse;
  return inUse;
}

// Qt's catalogue of the language, by its full code and then by the language alone.
std::unique_ptr<QTranslator> ToolkitCatalogue(const LanguageCode& language) {
  const QString full =
      language.empty() ? QLatin1String(kOwnLanguageForQt) : QString::fromStdString(language);
  if (auto translator = Load(Files().Toolkit(full))) return translator;
  const QString alone = full.section(QLatin1Char('_'), 0, 0);
  return alone != full ? Load(Files().Toolkit(alone)) : nullptr;
}

void SetToolkitCatalogue(const LanguageCode& language) {
  std::unique_ptr<QTranslator>& toolkit = Catalogues().Toolkit;
  if (QCoreApplication::instance() == nullptr) return;
  if (toolkit != nullptr) QCoreApplication::removeTranslator(toolkit.get());
  toolkit = ToolkitCatalogue(language);
  if (toolkit != nullptr) QCoreApplication::installTranslator(toolkit.get());
}

}  // namespace

bool UseLanguage(const LanguageCode& language) {
  InUse& inUse = Catalogues();
  inUse.Chosen.reset();
  inUse.Fallback.reset();
  bool found = true;
  if (!language.empty()) {
    inUse.Chosen = Load(Files().Game(language));
    found = inUse.Chosen != nullptr;
    if (found && language != Rules().Fallback) {
      inUse.Fallback = Load(Files().Game(Rules().Fallback));
    }
  }
  SetToolkitCatalogue(found ? language : LanguageCode());
  return found;
}

LanguageCode UseGameLanguage() {
  const LanguageCode language =
      ChooseLanguage(LocaleSettingsOfThisProcess(), Rules(), HasGameCatalogue);
  UseLanguage(language);
  return language;
}

LanguageCode UseCommandLineLanguage() {
  const LanguageCode language =
      ChooseCommandLineLanguage(LocaleSettingsOfThisProcess(), Rules(), HasGameCatalogue);
  UseLanguage(language);
  return language;
}

std::string Translated(const Phrase& phrase) {
  const std::string source(phrase.Source);
  if (source.empty()) return source;
  const std::string context(phrase.Context);
  const InUse& inUse = Catalogues();
  for (const QTranslator* catalogue : {inUse.Chosen.get(), inUse.Fallback.get()}) {
    if (catalogue == nullptr) continue;
    const QString found = catalogue->translate(context.c_str(), source.c_str());
    if (!found.isEmpty()) return found.toStdString();
  }
  return source;
}

QString Shown(const Text& text) {
  return QString::fromStdString(Render(text, Translated));
}

}  // namespace quenlow
