#pragma once

namespace tarvel::app {

/// The guide. Each file of resources/help is a topic, titled by its first line; they stand in the order of their names.
void help();

} // namespace tarvel::app
