<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Math_Abs</name>
    <message>
        <source>Absolutwert</source>
        <translation>Абсолютное значение</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Nur negativ</source>
        <translation>Только отрицательные</translation>
    </message>
    <message>
        <source>Nur positiv</source>
        <translation>Только положительные</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Umwandlung negativ</source>
        <translation>Преобразовать в отрицательное</translation>
    </message>
    <message>
        <source>Umwandlung positiv</source>
        <translation>Преобразовать в положительное</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Переменная</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Add</name>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Ausgang 1</source>
        <translation>Выход 1</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Event Update</source>
        <translation>Обновление по событию</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Klick Event</source>
        <translation>Событие клика</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Avr</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Date_To_Timestamp</name>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Метка времени</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Div</name>
    <message>
        <source>Dividend</source>
        <translation>Делимое</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Делитель</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Max</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Maximum+Offset</source>
        <translation>Максимум+смещение</translation>
    </message>
    <message>
        <source>Offset Ausgang</source>
        <translation>Смещение выхода</translation>
    </message>
    <message>
        <source>Offset nur bei Max ungleich 0 addieren</source>
        <translation>Добавлять смещение, только если максимум не 0</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Min</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Minimum+Offset</source>
        <translation>Минимум+смещение</translation>
    </message>
    <message>
        <source>Offset Ausgang</source>
        <translation>Смещение выхода</translation>
    </message>
    <message>
        <source>Offset nur bei Min ungleich 0 addieren</source>
        <translation>Добавлять смещение, только если минимум не 0</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Mod</name>
    <message>
        <source>Dividend</source>
        <translation>Делимое</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Делитель</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Остаток</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Mul</name>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Multiplikand</source>
        <translation>Множимое</translation>
    </message>
    <message>
        <source>Multiplikator</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Pod</name>
    <message>
        <source>Basis</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Rad</name>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Wert (Radikant)</source>
        <translation>Значение (подкоренное)</translation>
    </message>
    <message>
        <source>Wurzel (Wurzelexponent)</source>
        <translation>Корень (показатель)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Sub</name>
    <message>
        <source>Differenz</source>
        <translation>Разность</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Уменьшаемое</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Вычитаемое</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Timestamp_To_Date</name>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Метка времени</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Kontakt</name>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Zeit s</source>
        <translation>Время с</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_PWM</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Импульс</translation>
    </message>
    <message>
        <source>Puls Zeit</source>
        <translation>Время импульса</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Время импульса</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Reset_PULS</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Puls 1</source>
        <translation>Импульс 1</translation>
    </message>
    <message>
        <source>Puls 2</source>
        <translation>Импульс 2</translation>
    </message>
    <message>
        <source>Puls Zeit</source>
        <translation>Время импульса</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Время импульса</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Основа времени</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TOFF</name>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Основа времени</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TON</name>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Основа времени</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TPULS</name>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Nachtriggern</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Основа времени</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Takt</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Такт</translation>
    </message>
    <message>
        <source>Taktzeit Aus</source>
        <translation>Время такта выкл</translation>
    </message>
    <message>
        <source>Taktzeit Ein</source>
        <translation>Время такта вкл</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Основа времени</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmCheck</name>
    <message>
        <source>Autom. Reset</source>
        <translation>Автом. сброс</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Fehler addieren</source>
        <translation>Суммировать ошибки</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Телеграмма</translation>
    </message>
    <message>
        <source>Zeit Rest</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Zeit Überwachung</source>
        <translation>Время контроля</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmRead_Trigger</name>
    <message>
        <source>Anzahl IO</source>
        <translation>Количество входов/выходов</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Только команды записи</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Задержка</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmRead_Zyklisch</name>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Zeit Lesen</source>
        <translation>Время чтения</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmWrite_Zyklisch</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Телеграмма</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Timeserver</name>
    <message>
        <source>Datum*</source>
        <translation>Дата*</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Секунда</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Zeit*</source>
        <translation>Время*</translation>
    </message>
    <message>
        <source>Zyklisch senden s</source>
        <translation>Циклическая отправка с</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Timeslave</name>
    <message>
        <source>Datum*</source>
        <translation>Дата*</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Zeit*</source>
        <translation>Время*</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Treppe</name>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Bei 0 Telegramm ausschalten</source>
        <translation>Выключать по телеграмме 0</translation>
    </message>
    <message>
        <source>Ein/Aus umschalten</source>
        <translation>Переключать вкл/выкл</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Zeit nachtriggern</source>
        <translation>Перезапускать время</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Основа времени</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_UP_Call</name>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Unterprogramm GUID</source>
        <translation>GUID подпрограммы</translation>
    </message>
    <message>
        <source>Unterprogramm Name</source>
        <translation>Имя подпрограммы</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_UP_Inputs</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_UP_Outputs</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Количество выходов</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Vergleich</name>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Плюс/минус</translation>
    </message>
    <message>
        <source>Typ Hysterese</source>
        <translation>Тип гистерезиса</translation>
    </message>
    <message>
        <source>Vergleicher</source>
        <translation>Оператор сравнения</translation>
    </message>
    <message>
        <source>Wert 1</source>
        <translation>Значение 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Значение 2</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Vergleich_S1_S2</name>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Freigabe aus = Ausgang aus</source>
        <translation>Разрешение выкл = выход выкл</translation>
    </message>
    <message>
        <source>Freigabe aus = Ausgang unverändert</source>
        <translation>Разрешение выкл = выход без изменений</translation>
    </message>
    <message>
        <source>IW&lt;S1=AUS/IW&gt;S2=EIN</source>
        <translation>ФЗ&lt;У1=ВЫКЛ/ФЗ&gt;У2=ВКЛ</translation>
    </message>
    <message>
        <source>IW&lt;S1=EIN/IW&gt;S2=AUS</source>
        <translation>ФЗ&lt;У1=ВКЛ/ФЗ&gt;У2=ВЫКЛ</translation>
    </message>
    <message>
        <source>IW&gt;=S1 UND IW&lt;=S2=EIN</source>
        <translation>ФЗ&gt;=У1 И ФЗ&lt;=У2=ВКЛ</translation>
    </message>
    <message>
        <source>IW&gt;S1=AUS/IW&lt;S2=EIN</source>
        <translation>ФЗ&gt;У1=ВЫКЛ/ФЗ&lt;У2=ВКЛ</translation>
    </message>
    <message>
        <source>IW&gt;S1=EIN/IW&lt;S2=AUS</source>
        <translation>ФЗ&gt;У1=ВКЛ/ФЗ&lt;У2=ВЫКЛ</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Факт. значение*</translation>
    </message>
    <message>
        <source>Sollwert 1*</source>
        <translation>Уставка 1*</translation>
    </message>
    <message>
        <source>Sollwert 2*</source>
        <translation>Уставка 2*</translation>
    </message>
    <message>
        <source>Typ Freigabe</source>
        <translation>Тип разрешения</translation>
    </message>
    <message>
        <source>Typ Vergleich</source>
        <translation>Тип сравнения</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Wenn</name>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Эпсилон</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Vergleicher</source>
        <translation>Оператор сравнения</translation>
    </message>
    <message>
        <source>Wert 1</source>
        <translation>Значение 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Значение 2</translation>
    </message>
</context>
</TS>
