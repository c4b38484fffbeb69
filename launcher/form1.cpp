#include "launcher/form1.h"

#include "platform/help.h"
#include "platform/pictures.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QIcon>

#include <string>

enum class Action { Help, Exit, Module };

struct RoomObject {
    const char* name;  // of its pictures: name + "Off", name + "On"
    const char* file;  // of their pictures: file + "_off", file + "_on"
    QRect place;       // in the room picture
    Action action;
    const char* title = nullptr; // of the module question
    const char* text = nullptr;
    const char* program = nullptr; // file name of the module, in the current folder
};

namespace {

// From top to bottom: where two objects overlap, the one listed first
// takes the pointer and the click.
const std::array<RoomObject, 10> kObjects{{
    {"Bombilla", "bombilla", {236, 0, 92, 93}, Action::Help},
    {"Desintegrador", "desintegrador", {219, 407, 112, 77}, Action::Module, "Módulo de la Desintegración",
        "Repasa las distribuciones exponencial y de Poisson al mismo tiempo que realizas experimentos para "
        "caracterizar la desintegración de núcleos radiactivos. ¿Te atreves a ser candidato al próximo premio "
        "Nobel?",
        "Desintegrador"},
    {"Monedas", "monedas", {123, 446, 165, 98}, Action::Module, "Módulo de las Monedas",
        "¿Serás capaz de vencer al ordenador adivinando y superando su estrategia?", "Dorvane"},
    {"Pinball", "pinball", {489, 62, 212, 147}, Action::Module, "Módulo de la Ocupación",
        "Algo tan complicado como la física estadística y los problemas de ocupación de partículas "
        "distinguibles e indistinguibles con y sin el principio de exclusión, se pueden estudiar utilizando "
        "modelos de ocupación de urnas mientras echas un Pin-ball. ¿Quieres jugar una partidita?",
        "Ocupacion"},
    {"Salir", "salir", {653, 4, 121, 59}, Action::Exit},
    {"Difusion", "difusion", {688, 224, 89, 159}, Action::Module, "Módulo de la Difusión",
        "Simula la difusión de moléculas entre dos recipientes. Las moléculas se identifican con bolas y los "
        "recipientes con volúmenes. ¿Quieres ver si es posible que todas las moléculas se concentren en un "
        "sólo volumen?",
        "Brastel"},
    {"Quimica", "quimica", {501, 376, 201, 160}, Action::Module, "Módulo de la Química",
        "Comprueba cómo puede cambiar el producto de una reacción química alcanzando diferentes estados de "
        "equilibrio únicamente debido al azar. ¿Quieres comprobarlo?",
        "Quelvir"},
    {"Puerta", "puerta", {35, 42, 218, 280}, Action::Module, "Módulo de las Puertas",
        "Al mismo tiempo que estudias probabilidad y asientas tus conocimientos sobre el tema, puedes "
        "entrenarte para participar en algún concurso de televisión. ¿Quieres continuar?",
        "Puertas"},
    {"Urnas", "urnas", {213, 164, 220, 137}, Action::Module, "Módulo de las Urnas",
        "Simula el proceso de Bernoulli y algunas de las variables aleatorias relacionadas como son: "
        "Bernoulli, binomial, geométrica y binomial negativa utilizando como ilustración el control de "
        "recepción de una fábrica. ¿Deseas continuar?",
        "Urnas"},
    {"Dados", "dados", {0, 355, 198, 161}, Action::Module, "Módulo de los Dados",
        "Simula el experimento aleatorio del lanzamiento de un número de dados. Se pueden estudiar diferentes "
        "variables aleatorias y el teorema central del límite. ¿Quieres descubrir qué sucede cuando se "
        "utilizan dados trucados?",
        "Dados"},
}};

constexpr int kDice = 9;
const char* const kCaption = "Programa PELVANTO";

QString resource(const RoomObject& object, const char* state)
{
    return QStringLiteral(":/launcher/%1_%2").arg(QLatin1String(object.file), QLatin1String(state));
}

} // namespace

Form1::Form1()
{
    setObjectName("Form1");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(plat::LoadPicture(":/launcher/icono")));
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(navy);
    setAutoFillBackground(true);
    // The client area holds the whole room picture.
    resize(789, 544);
    move(4, 23);

    auto* picture1 = new plat::forms::Picture(this, "Picture1", ":/launcher/sala", QRect(0, 0, 793, 545));
    // The room picture keeps the window colour of a picture box, not navy.
    picture1->setPalette(QApplication::palette());
    connect(picture1, &plat::forms::Picture::mouseMoved, this, [this] { highlight(-1); });

    // Created from the bottom up: each picture lies above those made before
    // it, and each lit picture directly above its own plain one.
    for (int i = static_cast<int>(kObjects.size()) - 1; i >= 0; --i) {
        const RoomObject& object = kObjects[i];
        Pictures& p = pictures_[i];
        p.off = new plat::forms::Picture(picture1, QString(object.name) + "Off", resource(object, "off"), object.place);
        p.on = new plat::forms::Picture(picture1, QString(object.name) + "On", resource(object, "on"), object.place);
        connect(p.off, &plat::forms::Picture::mouseMoved, this, [this, i] { highlight(i); });
        connect(p.on, &plat::forms::Picture::clicked, this, [this, i] { run(kObjects[i]); });
    }
    highlight(kDice);
}

void Form1::highlight(int index)
{
    for (int i = 0; i < static_cast<int>(pictures_.size()); ++i)
        pictures_[i].on->setVisible(i == index);
}

void Form1::run(const RoomObject& object)
{
    switch (object.action) {
    case Action::Help: showHelp(); break;
    case Action::Exit: askExit(); break;
    case Action::Module: askModule(object); break;
    }
}

void Form1::askModule(const RoomObject& object)
{
    if (plat::ShowMessageBox(this, object.text, object.title, MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    // Every Yes starts one more copy; the launcher keeps no track of them.
    if (!plat::forms::Shell(std::string("./") + object.program))
        plat::ShowMessageBox(this,
            std::string("No se ha podido iniciar el programa \"") + object.program
                + "\". Compruebe que se encuentra en la misma carpeta que PELVANTO.",
            kCaption, MB_OK | MB_ICONERROR);
    showNormal();
}

void Form1::showHelp()
{
    // The viewer is a program of its own that stays open after the launcher.
    if (!plat::HelpDetached("Pelvanto.hlp", HELP_CONTENTS, 0))
        plat::ShowMessageBox(this, "Imposible ejecutar la ayuda.", kCaption, MB_OK | MB_ICONERROR);
}

void Form1::askExit()
{
    if (plat::ShowMessageBox(this, "¿Desea Abandonar el Programa PELVANTO?", "QUE TENGA UN BUEN DIA",
            MB_YESNO | MB_ICONINFORMATION) == IDYES)
        close();
}
