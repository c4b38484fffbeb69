// The sample table of the simulation programs: a modal dialog that shows the
// rows of the current experiment page by page (at most 100 rows a page) in a
// grid, lets the student choose the first row shown and saves every row as a
// tab-separated text file followed by a closing block that describes the
// experiment. Each module derives its table from CTablaDatosBase and gives
// its values: a description (suffix, maximum, control ids, texts) and the
// virtuals for the total, the columns of a row and the lines of the file.
#pragma once

#include "modules/common/flexgrid.h"
#include "platform/dialog.h"

#include <string>
#include <vector>

// The two families of tables. VolverCancela (dice, coin game, urn and
// occupancy): VOLVER is the Cancel button and a refused first row leaves the
// fields as typed. VolverAcepta (decay, diffusion and equilibrium): VOLVER
// is an own button that accepts the dialog, and the fields are written back
// after a refused first row too.
enum class FamiliaTabla { VolverCancela, VolverAcepta };

// The controls of the first family's template, which its modules share.
enum : int {
    IDC_TABLA = 1005,
    IDC_DESDE = 1013,
    IDC_PRIMERAS = 1014,
    IDC_ULTIMAS = 1015,
    IDC_ANTERIORES = 1016,
    IDC_SIGUIENTES = 1017,
    IDC_NOMBRE = 1050,
    IDC_GUARDAR = 1051,
    IDC_VER_A_PARTIR = 1096,
};

struct TextoError {
    std::string texto;
    std::string titulo;
};

struct DescripcionTabla {
    FamiliaTabla familia = FamiliaTabla::VolverCancela;
    // Appended to the typed name to make the file name ("_dados.zev").
    std::string sufijo;
    // The largest first row, the one at which the enabling rule disables
    // ULTIMAS and SIGUIENTES outright.
    int maximo = 0;

    // Controls.
    int idTabla = IDC_TABLA;
    int idPrimeras = IDC_PRIMERAS;
    int idUltimas = IDC_ULTIMAS;
    int idAnteriores = IDC_ANTERIORES;
    int idSiguientes = IDC_SIGUIENTES;
    int idDesde = IDC_DESDE;
    int idNombre = IDC_NOMBRE;
    int idGuardar = IDC_GUARDAR;
    // Group box switched together with the first-row edit; -1 for none.
    int idMarco = IDC_VER_A_PARTIR;
    // VolverAcepta: the own button that closes the table as OK.
    int idVolver = -1;

    // Column titles written to the grid at start; empty keeps the stored ones.
    std::string cabecera;

    TextoError error33;
    TextoError error34;
    TextoError error1201;
    // Put before the file name in the box that reports a save.
    std::string prefijoExito;
};

// The first family's texts, with the module's suffix, maximum and group box.
DescripcionTabla DescripcionPrimeraFamilia(const std::string& sufijo, int maximo);

class CTablaDatosBase : public CDialog {
public:
    CTablaDatosBase(const DialogTemplate& plantilla, DescripcionTabla descripcion, CDialog* parent = nullptr);

    int m_nDesde = 0;
    CMSFlexGrid m_Tabla;
    std::string m_strNombre;

    // The rows shown on a page.
    static constexpr int kFilasPagina = 100;

    void OnPrimeras();
    void OnUltimas();
    void OnAnteriores();
    void OnSiguientes();
    void OnChangeDesde();
    void OnGuardar();

    const DescripcionTabla& descripcion() const { return desc_; }

protected:
    BOOL OnInitDialog() override;
    // The number field, the grid and the name field, in this order; a module
    // that exchanges them in another order overrides it.
    void DoDataExchange(CDataExchange* pDX) override;

    // How many rows exist.
    virtual int Total() const = 0;
    // The texts of columns 1.. of row j (1..Total()).
    virtual std::vector<std::string> Columnas(int j) const = 0;
    // The line of row k of the file, its "\n" included.
    virtual std::string LineaFichero(int k) const = 0;
    // What the file holds after the rows.
    virtual std::string BloqueFinal() const = 0;

    void ActualizaBotones();
    void RellenaTabla();

private:
    void MuestraPagina(int desde);
    void Error(const TextoError& e);
    void OnVolver();

    DescripcionTabla desc_;
    // The first row of the page on screen: the last value accepted, which
    // the paging starts from whatever the number field holds.
    int desdeAceptado_ = 1;
};
