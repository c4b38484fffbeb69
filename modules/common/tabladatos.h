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

#include <optional>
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

// The three fields the table exchanges with its controls.
enum class CampoTabla { Desde, Tabla, Nombre };

struct DescripcionTabla {
    FamiliaTabla familia = FamiliaTabla::VolverCancela;
    // Appended to the typed name to make the file name ("_dados.zev").
    std::string sufijo;
    // The largest first row, the one at which the enabling rule disables
    // ULTIMAS and SIGUIENTES outright; 0 for a table without that case.
    int maximo = 0;
    // The order in which the fields are exchanged: a field that cannot be
    // read stops the exchange, so the fields after it are not read.
    std::vector<CampoTabla> intercambio = {CampoTabla::Desde, CampoTabla::Tabla, CampoTabla::Nombre};
    // Whether a refused first row writes the fields back to the controls
    // (the typed text then gives way to the last accepted row).
    bool reescribeTrasRechazo = false;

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
    // An own VOLVER button, -1 for none: it closes the table as OK in the
    // family whose VOLVER accepts, as Cancel in the other.
    int idVolver = -1;

    // Column titles written to the grid at start; empty keeps the stored ones.
    std::string cabecera;

    plat::Box error33;
    plat::Box error34;
    plat::Box error1201;
    // Put before the file name in the box that reports a save.
    std::string prefijoExito;
};

// The first family's texts, with the module's suffix, maximum and group box.
DescripcionTabla DescripcionPrimeraFamilia(const std::string& sufijo, int maximo);
// The second family's texts (decay, diffusion, equilibrium): its VOLVER
// accepts, a refused first row is written back, there is no group box; the
// module gives its control numbers and exchange order.
DescripcionTabla DescripcionSegundaFamilia(const std::string& sufijo, int maximo);

// The first family's template, which its modules share but for the grid's
// stored settings (rows, columns, weight and header): dialog 136, "Pantalla
// con las Muestras Obtenidas", 256 by 199 dialog units, VOLVER the default
// button and Cancel.
DialogTemplate PlantillaPrimeraFamilia(const std::string& ajustesTabla);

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
    // The fields in the description's order.
    void DoDataExchange(CDataExchange* pDX) override;

    // How many rows exist.
    virtual int Total() const = 0;
    // The texts of columns 1.. of row j (1..Total()).
    virtual std::vector<std::string> Columnas(int j) const = 0;
    // Line k (1..FilasFichero()) of the file, its "\n" included.
    virtual std::string LineaFichero(int k) const = 0;
    // What the file holds after the rows.
    virtual std::string BloqueFinal() const = 0;

    // Where a module's table differs, it says so through these.
    // Once, before the first fill: the grid's titles (by default the
    // description's, when it has them).
    virtual void PreparaTabla();
    // At the start of every fill, before RowCount.
    virtual void AntesDeRellenar() {}
    // False while there is nothing to show or save: a fill shows the titles
    // alone, a first row typed is only read, paging moves only the number
    // and GUARDAR does nothing once it has read the fields.
    virtual bool HayDatos() const { return true; }
    // The first row shown when the table opens: the last page.
    virtual int PrimeraFilaAlAbrir() const;
    // The first row ULTIMAS shows; none when ULTIMAS only writes the fields.
    virtual std::optional<int> PrimeraFilaUltimas() const;
    // The largest first row that may be typed.
    virtual int MayorPrimeraFila() const { return Total(); }
    // The first row a fill shows: the first row chosen, unless the module
    // always shows its rows from the same one.
    virtual int PrimeraFilaMostrada() const { return m_nDesde; }
    // The lines the file holds before its closing block: one per row unless
    // the module writes a fixed number of them.
    virtual int FilasFichero() const { return Total(); }

    virtual void ActualizaBotones();
    void RellenaTabla();

private:
    void MuestraPagina(int desde);
    void OnVolver();

    DescripcionTabla desc_;
    // The first row of the page on screen: the last value accepted, which
    // the paging starts from whatever the number field holds.
    int desdeAceptado_ = 1;
};
