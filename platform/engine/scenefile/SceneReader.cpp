/*
 * Loads a file, parses it and builds the node tree from the root element downwards. Errors found
 * at any depth travel as BadSceneFile to readNode(), which logs them and returns null, so a caller
 * does not get half a tree.
 */
#include "platform/engine/scenefile/SceneReader.h"

#include <tinyxml.h>

#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/Missing.h"

namespace engine {

Ref<Node> SceneReader::readNode(const std::string& file, Size parentSize) const {
  const std::optional<std::string> xml = FileUtils::getInstance()->getDataFromFile(file);
  if (!xml) {
    logMissing("scene", file);
    return nullptr;
  }

  try {
    TiXmlDocument document;
    document.Parse(xml->c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error() || !document.RootElement()) throw BadSceneFile("it is no XML");
    return build(*document.RootElement(), parentSize);
  } catch (const BadSceneFile& problem) {
    log("error:SceneReader ", file, ": ", problem.what());
    return nullptr;
  }
}

Ref<Scene> SceneReader::readScene(const std::string& file, Size parentSize) const {
  const Ref<Node> root = readNode(file, parentSize);
  return root ? make<Scene>(root) : nullptr;
}

Ref<Node> SceneReader::build(const TiXmlElement& element, Size parentSize) const {
  const std::string className = element.Value();
  const Ref<NodeLoader> loader = _library.find(className);
  if (!loader) throw BadSceneFile("there is no class " + className);

  Ref<Node> node = loader->createNode();
  // Properties go on before the children are built, because a child's percentages refer to this
  // node's final content size: in a 320 by 480 parent, "50% 50%" is 160, 240.
  loader->apply(*node, {element, parentSize, _owner});
  for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
    node->addChild(build(*child, node->contentSize()));
  }
  return node;
}

}  // namespace engine
