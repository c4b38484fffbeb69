/*
 * Builds the dice application, runs it and returns its result as the exit code.
 */
#include "modules/dados/pdados.h"

int main(int argc, char** argv)
{
    CDadosApp app;
    return app.Run(argc, argv);
}
