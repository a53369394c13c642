// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/Translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

// Outside every namespace: the resource's registration function lives in the global one.
static void RegisterCatalogues() {
  Q_INIT_RESOURCE(translations);
}

namespace quenlow {
namespace {

// The one catalogue in use; none while the game speaks Chinese.
std::unique_ptr<QTranslator>& Catalogue() {
  static std::unique_ptr<QTranslator> catalogue;
  return catalogue;
}

}  // namespace

QString CatalogueFile(Language language) {
  switch (language) {
    case Language::Chinese:
      return QString();
    case Language::English:
      return QStringLiteral(":/translations/quenlow_en.qm");
  }
  return QString();
}

bool UseLanguage(Language language) {
  RegisterCatalogues();
  std::unique_ptr<QTranslator>& catalogue = Catalogue();
  if (catalogue != nullptr && QCoreApplication::instance() != nullptr) {
    QCoreApplication::removeTranslator(catalogue.get());
  }
  catalogue.reset();
  const QString file = CatalogueFile(language);
  if (file.isEmpty()) return true;
  auto loaded = std::make_unique<QTranslator>();
  if (!loaded->load(file)) return false;
  catalogue = std::move(loaded);
  if (QCoreApplication::instance() != nullptr) QCoreApplication::installTranslator(catalogue.get());
  return true;
}

std::string Translated(const Phrase& phrase) {
  const std::string source(phrase.Source);
  if (Catalogue() == nullptr || source.empty()) return source;
  const std::string context(phrase.Context);
  const QString found = Catalogue()->translate(context.c_str(), source.c_str());
  return found.isEmpty() ? source : found.toStdString();
}

QString Shown(const Text& text) {
  return QString::fromStdString(Render(text, Translated));
}

}  // namespace quenlow
