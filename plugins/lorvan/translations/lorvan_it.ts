<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto freddo</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla ultima modifica</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Profilo di temperatura</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Livello di fusione</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Regolazione fusione</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-risoluzione</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caldo</translation>
    </message>
</context>
</TS>
