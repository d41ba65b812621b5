// Checks of the source tree that the compiler cannot make: which layer may include which, and the icons in use.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace tarvel {
namespace {

const QString sources = TARVEL_SOURCE_FOLDER "/src";

QString contentsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

/// Each layer's folder and the layers that it names as used, in the order of src/CMakeLists.txt.
std::vector<std::pair<QString, std::set<QString>>> layersInOrder()
{
    static const QRegularExpression declaration(R"(tarvel_layer\(([\w/]+)([^)]*)\))");
    const QString declarations = contentsOf(sources + "/CMakeLists.txt");
    // A library is named after its folder with '/' as '_', and a folder's own name may hold a '_'.
    std::map<QString, QString> folderOfLibrary;
    for (const auto& match : declaration.globalMatch(declarations))
        folderOfLibrary[QString(match.captured(1)).replace('/', '_')] = match.captured(1);
    std::vector<std::pair<QString, std::set<QString>>> layers;
    for (const auto& match : declaration.globalMatch(declarations)) {
        std::set<QString> uses;
        for (const QString& word : match.captured(2).split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts))
            if (folderOfLibrary.contains(word))
                uses.insert(folderOfLibrary.at(word));
        layers.emplace_back(match.captured(1), uses);
    }
    return layers;
}

std::map<QString, std::set<QString>> declaredLayers()
{
    const auto inOrder = layersInOrder();
    return {inOrder.begin(), inOrder.end()};
}

std::set<QString> reachable(const std::map<QString, std::set<QString>>& layers, const QString& from)
{
    std::set<QString> found;
    std::vector<QString> waiting{from};
    while (!waiting.empty()) {
        const QString layer = waiting.back();
        waiting.pop_back();
        if (!found.insert(layer).second || !layers.contains(layer))
            continue;
        waiting.insert(waiting.end(), layers.at(layer).begin(), layers.at(layer).end());
    }
    return found;
}

/// The deepest layer whose folder holds the path, which is relative to src.
QString layerOf(const std::map<QString, std::set<QString>>& layers, const QString& path)
{
    QString best;
    for (const auto& [folder, uses] : layers)
        if (path.startsWith(folder + '/') && folder.size() > best.size())
            best = folder;
    return best;
}

QStringList sourceFiles()
{
    QStringList files;
    QDirIterator found(sources, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files += found.next();
    files.sort();
    return files;
}

TEST(Sources, IncludeOnlyTheLayersThatTheirOwnUses)
{
    const auto layers = declaredLayers();
    ASSERT_TRUE(layers.contains("core") && layers.contains("app"));
    static const QRegularExpression include(R"(#include "([\w/]+)\.h")");
    QStringList strays;
    for (const QString& path : sourceFiles()) {
        const QString relative = QDir(sources).relativeFilePath(path);
        const QString own = layerOf(layers, relative);
        if (own.isEmpty())
            continue; // the programs' own folder
        const std::set<QString> allowed = reachable(layers, own);
        for (const auto& match : include.globalMatch(contentsOf(path))) {
            const QString used = layerOf(layers, match.captured(1) + ".h");
            if (!used.isEmpty() && !allowed.contains(used))
                strays += relative + " includes " + match.captured(1) + ".h";
        }
    }
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
}

// So that the uses stay one way: a circle would need a layer that uses one declared after it.
TEST(Sources, LayersUseOnlyThoseDeclaredAboveThem)
{
    std::set<QString> above;
    QStringList strays;
    for (const auto& [folder, uses] : layersInOrder()) {
        for (const QString& used : uses)
            if (!above.contains(used))
                strays += folder + " uses " + used;
        above.insert(folder);
    }
    EXPECT_GT(above.size(), 10u);
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
}

TEST(Sources, ShowOnlyIconsThatAreBuiltIn)
{
    QSet<QString> builtIn;
    for (const QString& line : contentsOf(TARVEL_SOURCE_FOLDER "/resources/icons.txt").split('\n'))
        if (!line.trimmed().isEmpty())
            builtIn.insert(line.trimmed());
    static const QRegularExpression call(R"((?:withIcon|iconButton|coloured)\(([^;]*))");
    static const QRegularExpression name(R"re("([a-z0-9]+(?:-[a-z0-9]+)*)")re");
    QStringList missing;
    int seen = 0;
    for (const QString& path : sourceFiles()) {
        for (const auto& use : call.globalMatch(contentsOf(path))) {
            for (const auto& icon : name.globalMatch(use.captured(1))) {
                ++seen;
                if (!builtIn.contains(icon.captured(1)))
                    missing += QDir(sources).relativeFilePath(path) + ": " + icon.captured(1);
            }
        }
    }
    EXPECT_GT(seen, 30);
    EXPECT_THAT(missing, testing::IsEmpty()) << missing.join('\n').toStdString();
}

} // namespace
} // namespace tarvel
