/*
 * Starts the program as release V28 and returns run's exit code.
 */
#include "app/program.h"

int main(int argc, char** argv)
{
    return tarvel::app::run(argc, argv, tarvel::Release::V28);
}
